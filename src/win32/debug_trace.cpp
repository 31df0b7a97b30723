// Trace lines for the system debugger output.
#include "win32/debug_trace.h"

#include <windows.h>

namespace zuvikan {

void DebugTrace(const std::string& line) { OutputDebugStringA(line.c_str()); }

}  // namespace zuvikan
