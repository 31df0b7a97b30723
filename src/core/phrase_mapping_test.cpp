// The longest-match segmentation over sorted phrase tables, searched in place.
#include "core/phrase_mapping.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

// Sorted by unit order, as the generated tables are.
const PhraseEntry kPhrases[] = {
    {u"AB", u"ab"}, {u"ABC", u"abc"}, {u"ABCDE", u"abcde"}, {u"BCD", u"bcd"}, {u"CD", u"cd"},
};

std::string Spans(const std::vector<PhraseSpan>& spans) {
  std::string out;
  for (const PhraseSpan& s : spans) {
    if (!out.empty()) out += ' ';
    out += std::to_string(s.At) + "+" + std::to_string(s.Length) +
           (s.Kind == PhraseKind::kWord ? "w" : "p");
  }
  return out;
}

TEST(PhraseSegmentationTest, LongestMatchFromTheLeftWithinTheText) {
  const struct {
    const char16_t* text;
    const char* spans;
  } cases[] = {
      {u"ABCD", "0+3p"},   // ABC beats AB; ABCDE would run past the end
      {u"ABCDE", "0+5p"},  // the longest entry whole
      {u"ABD", "0+2p"},    // an entry that is a prefix of longer ones
      {u"XBCDAB", "1+3p 4+2p"},
      {u"ACD", "1+2p"},  // no entry starts with AC: the search moves on
      {u"A", ""},
      {u"", ""},
  };
  const KindedTable tables[] = {{kPhrases, PhraseKind::kPhrase}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::u16string(c.text).size());
    EXPECT_EQ(Spans(SegmentPhrases(c.text, tables)), c.spans);
  }
}

TEST(PhraseSegmentationTest, AnEarlierTableIsFoundFirstAndTheLaterOnesFillTheGaps) {
  // The word BC stands whole although the phrase ABC starts before it.
  const PhraseEntry words[] = {{u"BC", u"xy"}};
  const KindedTable tables[] = {{words, PhraseKind::kWord}, {kPhrases, PhraseKind::kPhrase}};
  EXPECT_EQ(Spans(SegmentPhrases(u"ABC", tables)), "1+2w");
  EXPECT_EQ(Spans(SegmentPhrases(u"ABABCD", tables)), "0+2p 3+2w");
  // A gap's phrase ends at the word after it: CD is not taken as the start of BCD.
  const PhraseEntry d_word[] = {{u"D", u"z"}};
  const KindedTable d_first[] = {{d_word, PhraseKind::kWord}, {kPhrases, PhraseKind::kPhrase}};
  EXPECT_EQ(Spans(SegmentPhrases(u"BCD", d_first)), "2+1w");
}

TEST(PhraseSegmentationTest, LongestPhraseAtGivesTheEntry) {
  const PhraseEntry* entry = LongestPhraseAt(u"XABCD", 1, kPhrases);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->To, u"abc");
  EXPECT_EQ(LongestPhraseAt(u"XABCD", 0, kPhrases), nullptr);
  EXPECT_EQ(LongestPhraseAt(u"AB", 0, PhraseTable()), nullptr);
}

TEST(PhraseEntriesOfTest, SortsKeepsTheFirstOfATextAndDropsPairsOfUnequalLength) {
  const std::vector<TextPair> pairs = {
      {u"皇后", u"皇后"}, {u"于禁", u"于禁"}, {u"皇后", u"皇後"}, {u"关羽", u"関"}, {u"", u""}};
  const std::vector<PhraseEntry> entries = PhraseEntriesOf(pairs);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].From, u"于禁");
  EXPECT_EQ(entries[1].From, u"皇后");
  EXPECT_EQ(entries[1].To, u"皇后");
}

}  // namespace
}  // namespace zuvikan
