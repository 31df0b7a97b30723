// Whether typing can reach another program: Windows keeps a program that runs elevated ("as
// administrator") from receiving the window messages of one that does not.
#pragma once

#include <windows.h>

namespace zuvikan {

// What the user is told when the program in front runs elevated and this one does not.
extern const wchar_t kElevatedTargetMessage[];

// True when process `process_id` runs elevated while this process does not, or when this
// process may not even query it, which only a process above ours refuses. False when both run
// alike, when ours is elevated, and when the process is gone.
bool RunsAboveUs(DWORD process_id);

}  // namespace zuvikan
