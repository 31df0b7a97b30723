// The file-name part of an executable path, with double-byte characters of the ANSI code page.
#include "core/exe_file_name.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

// Lead bytes of code page 932 (Japanese) and 936 (simplified Chinese).
bool Lead932(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool Lead936(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool NoLead(unsigned char) { return false; }

TEST(ExeFileNameTest, KeepsTheTextAfterTheLastSeparator) {
  const struct {
    std::string path;
    bool (*lead)(unsigned char);
    std::string expected;
  } cases[] = {
      {"Nobu12PK.exe", Lead932, "Nobu12PK.exe"},
      {"C:\\Games\\KOEI\\Nobu12PK.exe", Lead932, "Nobu12PK.exe"},
      {"C:Nobu12PK.exe", Lead932, "Nobu12PK.exe"},
      {"\\\\server\\share:x\\a.exe", Lead932, "a.exe"},
      {"C:\\Games\\", Lead932, ""},
      {"", Lead932, ""},
      // "ソ" in code page 932 is 83 5C: its trail byte is no backslash.
      {"C:\\\x83\x5C\x83\x74\x83\x67.exe", Lead932, "\x83\x5C\x83\x74\x83\x67.exe"},
      {"\x83\x5C"
       "a.exe",
       Lead932,
       "\x83\x5C"
       "a.exe"},
      // Read without the code page, the same bytes would cut the name in two.
      {"\x83\x5C"
       "a.exe",
       NoLead, "a.exe"},
      // Code page 936 has pairs with trail byte 5C too, 95 5C among them.
      {"D:\\\x95\x5C\\\x95\x5C.exe", Lead936, "\x95\x5C.exe"},
      // A lead byte with nothing after it is a byte like any other.
      {"a\\b\x83", Lead932, "b\x83"},
      {"a\x83\\b", Lead932, "a\x83\\b"},  // 83 takes the backslash as its trail byte
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExeFileName(c.path, c.lead), c.expected);
  }
}

}  // namespace
}  // namespace zuvikan
