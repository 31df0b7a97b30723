// The generated phrase tables as data: sorted, unique, unit for unit, and every character that
// code page 932 lacks marked.
#include "builtin/phrase_table.h"

#include <gtest/gtest.h>

#include "builtin/cp932_codec.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

bool InCp932(std::u16string_view text) {
  for (char16_t unit : text) {
    if (Cp932EncodeUnit(unit) == "?") return false;
  }
  return true;
}

// `shortest`: a Japanese entry of one character is a stand-in spelling; a Chinese phrase is
// two characters at least, one character being the character table's.
void CheckTable(PhraseTable table, size_t at_least, size_t shortest) {
  ASSERT_GE(table.size(), at_least);
  size_t marked = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const PhraseEntry& e = table[i];
    SCOPED_TRACE(Utf16ToUtf8(std::u16string(e.From)));
    EXPECT_GE(e.From.size(), shortest);
    EXPECT_EQ(e.From.size(), e.To.size());
    for (char16_t unit : e.From) EXPECT_FALSE(unit >= 0xD800 && unit <= 0xDFFF);
    for (char16_t unit : e.To) EXPECT_FALSE(unit >= 0xD800 && unit <= 0xDFFF);
    // A wrong mark would let a phrase put "?" into a clean text, or check a phrase for nothing.
    EXPECT_EQ(e.LacksShiftJis, !InCp932(e.To));
    if (e.LacksShiftJis) ++marked;
    if (i > 0) EXPECT_LT(table[i - 1].From, e.From);  // sorted and unique: the search needs it
  }
  EXPECT_LT(marked, table.size());
}

TEST(PhraseTableTest, ChinesePhrasesAreSortedUniqueUnitForUnitAndMarked) {
  CheckTable(BuiltinPhraseTables().Chinese, 20000, 2);
}

TEST(PhraseTableTest, JapanesePhrasesAreSortedUniqueUnitForUnitAndMarked) {
  CheckTable(BuiltinPhraseTables().Japanese, 150, 1);
}

TEST(PhraseTableTest, HoldsThePhrasesThatTheCharactersGetWrong) {
  const struct {
    const char16_t* from;
    const char16_t* to;
  } cases[] = {{u"皇后", u"皇后"},
               {u"太后", u"太后"},
               {u"头发", u"頭髮"},
               {u"于禁", u"于禁"},
               {u"范增", u"范增"}};
  for (const auto& c : cases) {
    const PhraseEntry* e = LongestPhraseAt(c.from, 0, BuiltinPhraseTables().Chinese);
    ASSERT_NE(e, nullptr) << Utf16ToUtf8(c.from);
    EXPECT_EQ(e->To, std::u16string_view(c.to));
  }
}

}  // namespace
}  // namespace zuvikan
