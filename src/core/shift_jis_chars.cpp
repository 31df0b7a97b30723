// Cutting a Shift-JIS text into its characters.
#include "core/shift_jis_chars.h"

namespace zuvikan {

bool IsShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::vector<std::string> ShiftJisCharacters(const std::string& bytes) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length =
        IsShiftJisLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
    characters.push_back(bytes.substr(i, length));
    i += length;
  }
  return characters;
}

}  // namespace zuvikan
