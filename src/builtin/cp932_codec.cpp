// The built-in code page 932 codec over the tables recorded from the system.
#include "builtin/cp932_codec.h"

#include <vector>

#include "builtin/cp932_table.h"

namespace zuvikan {
namespace {

// Unit -> code for all 65,536 units, built once: the listed codes, "?" for the rest.
const std::vector<unsigned short>& EncodeTable() {
  static const std::vector<unsigned short> table = [] {
    std::vector<unsigned short> t(0x10000, 0x3F);
    for (size_t i = 0; i < kCp932EncodeCount; ++i) t[kCp932Encode[i].unit] = kCp932Encode[i].code;
    return t;
  }();
  return table;
}

void Append(std::string& out, unsigned short code) {
  if (code >= 0x100) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

}  // namespace

std::string Cp932EncodeUnit(char16_t unit) {
  std::string out;
  Append(out, EncodeTable()[unit]);
  return out;
}

std::string Cp932Encode(const std::u16string& text) {
  const std::vector<unsigned short>& table = EncodeTable();
  std::string out;
  out.reserve(text.size() * 2);
  for (char16_t unit : text) Append(out, table[unit]);
  return out;
}

std::u16string Cp932Decode(const std::string& bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    const unsigned row = kCp932LeadRow[b];
    if (row != 0 && i + 1 < bytes.size() && bytes[i + 1] != '\0') {
      out += kCp932DoubleByte[row - 1][static_cast<unsigned char>(bytes[++i])];
    } else {
      out += kCp932SingleByte[b];
    }
  }
  return out;
}

}  // namespace zuvikan
