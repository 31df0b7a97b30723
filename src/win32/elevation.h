// Whether typing can reach another program: Windows keeps a program that runs elevated ("as
// administrator") from receiving the window messages of one that does not.
#pragma once

#include <windows.h>

namespace zuvikan {

// What the user is told when the program in front runs elevated and this one does not.
extern const wchar_t kElevatedTargetMessage[];

// True when process `process_id`'s token reads as elevated while this process's reads as not.
// False when both run alike, when ours is elevated, when the process is gone, and when either
// token cannot be read: typing then goes ahead, as it reaches a game that merely refuses the
// query.
bool RunsAboveUs(DWORD process_id);

}  // namespace zuvikan
