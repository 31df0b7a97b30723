// The candidate list: order by source, no repeats, the cap, kana, and the Chinese-name rule.
#include "core/reading_candidates.h"

#include <gtest/gtest.h>

#include <map>

#include "builtin/chinese_names.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// A name reader answering from a table: readings best first, dictionary entries marked "=".
class TableReader : public NameLookup {
 public:
  TableReader(std::map<std::u16string, std::vector<std::u16string>> table,
              std::vector<std::u16string> japanese = {})
      : table_(std::move(table)), japanese_(std::move(japanese)) {}
  // The Chinese-name data are the program's own tables.
  std::u16string OnReading(const std::u16string& text) override { return ChineseOnReading(text); }
  bool IsChineseFamilyName(const std::u16string& text) override {
    return zuvikan::IsChineseFamilyName(text);
  }
  // The full names ("family given") it attests as Japanese.
  bool AttestsJapaneseName(const std::u16string& family, const std::u16string& given) override {
    for (const std::u16string& name : japanese_) {
      if (name == family + u' ' + given) return true;
    }
    return false;
  }
  std::u16string BestReading(const std::u16string& text, NamePart part) override {
    ReadingCandidates all = Candidates(text, part);
    return all.empty() ? text : all.front().reading;
  }
  ReadingCandidates Candidates(const std::u16string& text, NamePart) override {
    ReadingCandidates out;
    auto it = table_.find(text);
    if (it == table_.end()) return out;
    for (const std::u16string& entry : it->second) {
      if (entry[0] == u'=') {
        out.push_back({entry.substr(1), ReadingOrigin::kNameDictionary, 0.0});
      } else {
        out.push_back({entry, ReadingOrigin::kComposed, 0.0});
      }
    }
    return out;
  }

 private:
  std::map<std::u16string, std::vector<std::u16string>> table_;
  std::vector<std::u16string> japanese_;
};

TableReader Reader() {
  return TableReader({
      {U16("吉川"), {U16("=よしかわ"), U16("=きっかわ"), U16("よしかわ"), U16("きちかわ")}},
      {U16("元春"), {U16("=もとはる")}},
      {U16("劉"), {U16("=りゅう")}},
      {U16("備"), {U16("=そなえ")}},
      {U16("林"), {U16("=はやし")}},
      {U16("秀貞"), {U16("=ひでさだ")}},
      {U16("亮"), {U16("=あきら"), U16("=りょう")}},
      {U16("関"), {U16("=せき")}},
      {U16("一政"), {U16("=かずまさ")}},
      {U16("長谷川"),
       {U16("=はせがわ"), U16("ながたにがわ"), U16("はせかわ"), U16("ながやがわ"), U16("はせごう"),
        U16("ながたにかわ")}},
  });
}

struct Expected {
  const char* reading;
  ReadingOrigin source;
};

void ExpectList(const ReadingCandidates& list, std::vector<Expected> expected) {
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Utf16ToUtf8(list[i].reading), expected[i].reading) << "#" << i;
    EXPECT_EQ(list[i].origin, expected[i].source) << "#" << i;
  }
}

NameQuery Family(const char* family, const char* given) {
  return {U16(family), NamePart::kFamily, false, U16(family), U16(given)};
}
NameQuery Given(const char* family, const char* given) {
  return {U16(given), NamePart::kGiven, false, U16(family), U16(given)};
}

using S = ReadingOrigin;

TEST(ReadingCandidates, JapaneseNameKeepsTheReaderOrderThenTheOnReadingWithoutRepeats) {
  TableReader reader = Reader();
  OwnReadingTable own;
  ExpectList(RankReadings(Family("吉川", "元春"), reader, own), {{"よしかわ", S::kNameDictionary},
                                                                 {"きっかわ", S::kNameDictionary},
                                                                 {"きちかわ", S::kComposed},
                                                                 {"きっせん", S::kOnReading}});
}

TEST(ReadingCandidates, PlayersTableComesFirstAndTheInputMethodBeforeIt) {
  TableReader reader = Reader();
  OwnReadingTable own;
  own.Add(U16("吉川"), U16("キッカワ"));
  ExpectList(RankReadings(Family("吉川", "元春"), reader, own), {{"きっかわ", S::kPlayerTable},
                                                                 {"よしかわ", S::kNameDictionary},
                                                                 {"きちかわ", S::kComposed},
                                                                 {"きっせん", S::kOnReading}});
  // In katakana, the input method's reading as it came, and no second copy of it.
  NameQuery query = Family("吉川", "元春");
  query.Katakana = true;
  ExpectList(RankReadings(query, reader, own, U16("ヨシカワ")), {{"ヨシカワ", S::kInputMethod},
                                                                 {"キッカワ", S::kPlayerTable},
                                                                 {"キチカワ", S::kComposed},
                                                                 {"キッセン", S::kOnReading}});
}

TEST(ReadingCandidates, LaterTableLineForTheSameKanjiWins) {
  OwnReadingTable own;
  own.Add(U16("吉川"), U16("よしかわ"));
  own.Add(U16("吉川"), U16("きっかわ"));
  EXPECT_EQ(Utf16ToUtf8(own.Find(U16("吉川"))), "きっかわ");
  EXPECT_EQ(own.Find(U16("吉")), u"");
}

TEST(ReadingCandidates, ChineseNamesPutTheOnReadingFirst) {
  TableReader reader = Reader();
  OwnReadingTable own;
  // 劉 is in the dictionary, but a one-kanji given name after a Chinese family name is Chinese.
  ExpectList(RankReadings(Family("劉", "備"), reader, own), {{"りゅう", S::kOnReading}});
  ExpectList(RankReadings(Given("劉", "備"), reader, own),
             {{"び", S::kOnReading}, {"そなえ", S::kNameDictionary}});
  // A family name the dictionary lacks decides alone.
  ExpectList(RankReadings(Given("諸葛", "亮"), reader, own),
             {{"りょう", S::kOnReading}, {"あきら", S::kNameDictionary}});
  ExpectList(RankReadings(Family("諸葛", ""), reader, own), {{"しょかつ", S::kOnReading}});
}

// After a family name read with a final ん, a given name's first は, ひ or へ is half-voiced; ほ
// stays, and so does a given name read alone.
TEST(ReadingCandidates, AChineseGivenNameJoinsTheFamilyNamesFinalN) {
  TableReader reader(std::map<std::u16string, std::vector<std::u16string>>{});
  OwnReadingTable own;
  const struct {
    const char* family;
    const char* given;
    const char* reading;
  } cases[] = {
      {"関", "平", "ぺい"}, {"韓", "非", "ぴ"},   {"廉", "頗", "ぱ"},
      {"閻", "圃", "ほ"},   {"王", "平", "へい"}, {"", "平", "へい"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + c.given);
    EXPECT_EQ(Utf16ToUtf8(RankReadings(Given(c.family, c.given), reader, own)[0].reading),
              c.reading);
  }
}

TEST(ReadingCandidates, JapaneseNamesWithAChineseFamilyNameStayJapanese) {
  TableReader reader = Reader();
  OwnReadingTable own;
  ExpectList(RankReadings(Family("林", "秀貞"), reader, own),
             {{"はやし", S::kNameDictionary}, {"りん", S::kOnReading}});
  ExpectList(RankReadings(Given("関", "一政"), reader, own),
             {{"かずまさ", S::kNameDictionary}, {"いっせい", S::kOnReading}});
  // With no given name, a family name the dictionary knows is read as Japanese.
  EXPECT_FALSE(ReadsAsChineseName(U16("関"), u"", reader));
  EXPECT_TRUE(ReadsAsChineseName(U16("関"), U16("羽"), reader));
}

// The given name decides too: one the reader attests as Japanese keeps a Chinese family name
// Japanese, though the reader's dictionary lacks the given name; the same name unattested, or
// another given name behind that family, is Chinese.
TEST(ReadingCandidates, AGivenNameAttestedAsJapaneseOverridesTheChineseRule) {
  const std::map<std::u16string, std::vector<std::u16string>> table = {
      {U16("林"), {U16("=はやし")}}};
  TableReader attesting(table, {U16("林 忠崇")});
  TableReader silent(table);
  OwnReadingTable own;
  ExpectList(RankReadings(Family("林", "忠崇"), attesting, own),
             {{"はやし", S::kNameDictionary}, {"りん", S::kOnReading}});
  ExpectList(RankReadings(Family("林", "忠崇"), silent, own),
             {{"りん", S::kOnReading}, {"はやし", S::kNameDictionary}});
  EXPECT_TRUE(ReadsAsChineseName(U16("林"), U16("則徐"), attesting));
  EXPECT_FALSE(ReadsAsChineseName(U16("林"), U16("忠崇"), attesting));
}

TEST(ReadingCandidates, AFullListGivesItsLastReaderReadingToTheOnReading) {
  TableReader reader = Reader();
  OwnReadingTable own;
  ExpectList(RankReadings(Family("長谷川", ""), reader, own), {{"はせがわ", S::kNameDictionary},
                                                               {"ながたにがわ", S::kComposed},
                                                               {"はせかわ", S::kComposed},
                                                               {"ながやがわ", S::kComposed},
                                                               {"ちょうこくせん", S::kOnReading}});
}

}  // namespace
}  // namespace zuvikan
