// The file-name part of a process's executable path, as the game search compares it.
#pragma once

#include <string>

namespace zuvikan {

// The text after the last backslash or colon, or all of it when it has neither. A byte that
// `is_lead_byte` calls the first of a double-byte character takes the next byte with it, so a
// trail byte that happens to be 0x5C ("\") or 0x3A (":") never cuts the name.
std::string ExeFileName(const std::string& path, bool (*is_lead_byte)(unsigned char));

}  // namespace zuvikan
