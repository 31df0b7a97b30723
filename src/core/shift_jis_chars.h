// Cutting a Shift-JIS text into its characters, as the typing sends them.
#pragma once

#include <string>
#include <vector>

namespace zuvikan {

// True for the first byte of a double-byte character of code page 932.
bool IsShiftJisLeadByte(unsigned char byte);
// The characters of the text in order, each as its one or two bytes; a lead byte with nothing
// after it stands alone.
std::vector<std::string> ShiftJisCharacters(const std::string& bytes);

}  // namespace zuvikan
