// Shift-JIS texts cut into characters: lead bytes, half-width katakana, line breaks.
#include "core/shift_jis_chars.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

TEST(ShiftJisCharactersTest, KeepsEachLeadByteWithItsTrailByte) {
  using Chars = std::vector<std::string>;
  const struct {
    std::string bytes;
    Chars expected;
  } cases[] = {
      {"", {}},
      {"abc", {"a", "b", "c"}},
      // 織田信長: four double-byte characters; 0x44 and 0x63 are trail bytes, not letters.
      {"\x90\x44\x93\x63\x90\x4D\x92\xB7", {"\x90\x44", "\x93\x63", "\x90\x4D", "\x92\xB7"}},
      // Half-width katakana (A1-DF) are single bytes although they are above 0x80.
      {"\xC9\xCC\xDE", {"\xC9", "\xCC", "\xDE"}},
      {"\x88\xEA\r\n\x93\xF1", {"\x88\xEA", "\r", "\n", "\x93\xF1"}},
      // The lead byte ranges' edges: 81, 9F, E0, FC lead; 80, A0, DF, FD do not.
      {"\x81\x40\x9F\xFC\xE0\x40\xFC\x4B", {"\x81\x40", "\x9F\xFC", "\xE0\x40", "\xFC\x4B"}},
      {"\x80\xA0\xDF\xFD", {"\x80", "\xA0", "\xDF", "\xFD"}},
      // A trail byte 5C ("\") belongs to its character: ソ is 83 5C.
      {"\x83\x5C\\", {"\x83\x5C", "\\"}},
      {"a\x92", {"a", "\x92"}},  // a lead byte cut off at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(ShiftJisCharacters(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace zuvikan
