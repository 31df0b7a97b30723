// The generated tables of the built-in code page 932 codec (cp932_table.cpp).
#pragma once

#include <cstddef>

namespace zuvikan {

// One UTF-16 unit with a Shift-JIS form: a code below 0x100 is one byte, else lead and trail.
struct Cp932Code {
  char16_t unit;
  unsigned short code;
};

// Decoding of a byte that is not read as part of a pair.
extern const char16_t kCp932SingleByte[256];
// 0 for a byte that is no lead byte, else its row in kCp932DoubleByte plus one.
extern const unsigned char kCp932LeadRow[256];
// Decoding of lead byte + trail byte (index 0, a NUL trail, is never read as a pair).
extern const char16_t kCp932DoubleByte[][256];
extern const size_t kCp932LeadCount;
// Every unit other than "?" that does not come out as "?", sorted by unit; best-fit
// replacements included.
extern const Cp932Code kCp932Encode[];
extern const size_t kCp932EncodeCount;

}  // namespace zuvikan
