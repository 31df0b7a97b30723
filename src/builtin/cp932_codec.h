// The built-in code page 932 codec: the system's conversions with flags 0, unit for unit.
#pragma once

#include <string>

namespace zuvikan {

// The bytes of one UTF-16 unit; "?" for a unit without a form (every lone surrogate too).
// Best-fit replacements are made as the system makes them.
std::string Cp932EncodeUnit(char16_t unit);
// Unit by unit: a character outside the BMP becomes "??".
std::string Cp932Encode(const std::u16string& text);
// A lead byte and the byte after it, unless that is 0x00, form one character; anything else
// is decoded byte by byte. Invalid sequences give the system's default character U+30FB.
std::u16string Cp932Decode(const std::string& bytes);

}  // namespace zuvikan
