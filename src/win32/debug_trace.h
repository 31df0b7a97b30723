// Trace lines for the system debugger output; there is no log file.
#pragma once

#include <string>

namespace zuvikan {

// Hands the line, unchanged and without a terminator added, to OutputDebugStringA.
void DebugTrace(const std::string& line);

}  // namespace zuvikan
