// The Chinese-name tables: on-readings and family names in both forms.
#include "builtin/chinese_names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "builtin/chinese_names_data.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(ChineseNames, OnReadingsAndFamilyNamesInBothForms) {
  struct Case {
    const char* text;
    const char* reading;
  } cases[] = {
      {"諸葛亮", "しょかつりょう"},
      {"劉備", "りゅうび"},
      {"曹操", "そうそう"},
      {"關羽", "かんう"},
      {"関羽", "かんう"},
      {"歐陽脩", "おうようしゅう"},
      {"司馬懿", "しばい"},
      {"夏侯惇", "かこうとん"},
      {"孫ケン", "そんけん"},
      {"A?", "A?"},
      // Kan-on where IPAdic's words prefer another reading.
      {"郭図", "かくと"},
      {"馮道", "ふうどう"},
      // Within one part, on-readings join as words do.
      {"僕固", "ぼっこ"},
      {"独孤", "どっこ"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(ChineseOnReading(U16(c.text))), c.reading);
  for (const char* name : {"諸葛", "司馬", "歐陽", "欧陽", "關", "関", "劉", "僕固", "洪"}) {
    EXPECT_TRUE(IsChineseFamilyName(U16(name))) << name;
  }
  for (const char* name : {"佐藤", "織田", "諸葛亮", ""}) {
    EXPECT_FALSE(IsChineseFamilyName(U16(name))) << name;
  }
}

// The readings are searched where the table lies, by halves: every line must be found, the
// first and the last too, which an unsorted table or a search off by one line would miss.
TEST(ChineseNames, EveryOnReadingLineIsFound) {
  std::istringstream lines(kChineseOnReadings);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    const std::u16string units = Utf8ToUtf16(line);
    ASSERT_GE(units.size(), 2u) << line;
    EXPECT_EQ(ChineseOnReading(units.substr(0, 1)), units.substr(1)) << line;
    ++count;
  }
  EXPECT_GT(count, 6000);
}

}  // namespace
}  // namespace zuvikan
