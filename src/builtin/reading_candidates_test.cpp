// The candidate list: order by source, no repeats, the cap, kana, and the Chinese-name rule.
#include "builtin/reading_candidates.h"

#include <gtest/gtest.h>

#include <map>

#include "builtin/builtin_text_services.h"
#include "builtin/chinese_names.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// A name reader answering from a table: readings best first, dictionary entries marked "=".
class TableReader : public NameLookup {
 public:
  TableReader(std::map<std::u16string, std::vector<std::u16string>> table)
      : table_(std::move(table)) {}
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
};

TableReader Reader() {
  return TableReader({
      {U16(u8"吉川"), {U16(u8"=よしかわ"), U16(u8"=きっかわ"), U16(u8"よしかわ"), U16(u8"きちかわ")}},
      {U16(u8"元春"), {U16(u8"=もとはる")}},
      {U16(u8"劉"), {U16(u8"=りゅう")}},
      {U16(u8"備"), {U16(u8"=そなえ")}},
      {U16(u8"林"), {U16(u8"=はやし")}},
      {U16(u8"秀貞"), {U16(u8"=ひでさだ")}},
      {U16(u8"亮"), {U16(u8"=あきら"), U16(u8"=りょう")}},
      {U16(u8"関"), {U16(u8"=せき")}},
      {U16(u8"一政"), {U16(u8"=かずまさ")}},
      {U16(u8"長谷川"), {U16(u8"=はせがわ"), U16(u8"ながたにがわ"), U16(u8"はせかわ"),
                          U16(u8"ながやがわ"), U16(u8"はせごう"), U16(u8"ながたにかわ")}},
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
  ExpectList(RankReadings(Family(u8"吉川", u8"元春"), reader, own),
             {{u8"よしかわ", S::kNameDictionary}, {u8"きっかわ", S::kNameDictionary},
              {u8"きちかわ", S::kComposed}, {u8"きちせん", S::kOnReading}});
}

TEST(ReadingCandidates, PlayersTableComesFirstAndTheInputMethodBeforeIt) {
  TableReader reader = Reader();
  OwnReadingTable own;
  own.Add(U16(u8"吉川"), U16(u8"キッカワ"));
  ExpectList(RankReadings(Family(u8"吉川", u8"元春"), reader, own),
             {{u8"きっかわ", S::kPlayerTable}, {u8"よしかわ", S::kNameDictionary},
              {u8"きちかわ", S::kComposed}, {u8"きちせん", S::kOnReading}});
  // In katakana, the input method's reading as it came, and no second copy of it.
  NameQuery query = Family(u8"吉川", u8"元春");
  query.Katakana = true;
  ExpectList(RankReadings(query, reader, own, U16(u8"ヨシカワ")),
             {{u8"ヨシカワ", S::kInputMethod}, {u8"キッカワ", S::kPlayerTable},
              {u8"キチカワ", S::kComposed}, {u8"キチセン", S::kOnReading}});
}

TEST(ReadingCandidates, LaterTableLineForTheSameKanjiWins) {
  OwnReadingTable own;
  own.Add(U16(u8"吉川"), U16(u8"よしかわ"));
  own.Add(U16(u8"吉川"), U16(u8"きっかわ"));
  EXPECT_EQ(Utf16ToUtf8(own.Find(U16(u8"吉川"))), u8"きっかわ");
  EXPECT_EQ(own.Find(U16(u8"吉")), u"");
}

TEST(ReadingCandidates, ChineseNamesPutTheOnReadingFirst) {
  TableReader reader = Reader();
  OwnReadingTable own;
  // 劉 is in the dictionary, but a one-kanji given name after a Chinese family name is Chinese.
  ExpectList(RankReadings(Family(u8"劉", u8"備"), reader, own), {{u8"りゅう", S::kOnReading}});
  ExpectList(RankReadings(Given(u8"劉", u8"備"), reader, own),
             {{u8"び", S::kOnReading}, {u8"そなえ", S::kNameDictionary}});
  // A family name the dictionary lacks decides alone.
  ExpectList(RankReadings(Given(u8"諸葛", u8"亮"), reader, own),
             {{u8"りょう", S::kOnReading}, {u8"あきら", S::kNameDictionary}});
  ExpectList(RankReadings(Family(u8"諸葛", u8""), reader, own), {{u8"しょかつ", S::kOnReading}});
}

TEST(ReadingCandidates, JapaneseNamesWithAChineseFamilyNameStayJapanese) {
  TableReader reader = Reader();
  OwnReadingTable own;
  ExpectList(RankReadings(Family(u8"林", u8"秀貞"), reader, own),
             {{u8"はやし", S::kNameDictionary}, {u8"りん", S::kOnReading}});
  ExpectList(RankReadings(Given(u8"関", u8"一政"), reader, own),
             {{u8"かずまさ", S::kNameDictionary}, {u8"いちせい", S::kOnReading}});
  // With no given name, a family name the dictionary knows is read as Japanese.
  EXPECT_FALSE(ReadsAsChineseName(U16(u8"関"), u"", reader));
  EXPECT_TRUE(ReadsAsChineseName(U16(u8"関"), U16(u8"羽"), reader));
}

TEST(ReadingCandidates, AFullListGivesItsLastReaderReadingToTheOnReading) {
  TableReader reader = Reader();
  OwnReadingTable own;
  ExpectList(RankReadings(Family(u8"長谷川", u8""), reader, own),
             {{u8"はせがわ", S::kNameDictionary}, {u8"ながたにがわ", S::kComposed},
              {u8"はせかわ", S::kComposed}, {u8"ながやがわ", S::kComposed},
              {u8"ちょうこくせん", S::kOnReading}});
}

TEST(ReadingCandidates, TableKanjiAreConvertedLikeTheNameTheyMustMatch) {
  BuiltinTextServices services;
  OwnReadingTable own = ConvertedOwnReadings(
      services, {{U16(u8"刘备"), U16(u8"リュウビ")}, {U16(u8"吉川"), U16(u8"きっかわ")}});
  EXPECT_EQ(Utf16ToUtf8(own.Find(ConvertedNameText(services, U16(u8"刘备")))), u8"りゅうび");
  EXPECT_EQ(Utf16ToUtf8(own.Find(U16(u8"劉備"))), u8"りゅうび");
  EXPECT_EQ(Utf16ToUtf8(own.Find(U16(u8"吉川"))), u8"きっかわ");
  EXPECT_EQ(ConvertedNameText(services, u""), u"");
}

TEST(ChineseNames, OnReadingsAndFamilyNamesInBothForms) {
  struct Case {
    const char* text;
    const char* reading;
  } cases[] = {
      {u8"諸葛亮", u8"しょかつりょう"}, {u8"劉備", u8"りゅうび"},   {u8"曹操", u8"そうそう"},
      {u8"關羽", u8"かんう"},           {u8"関羽", u8"かんう"},     {u8"歐陽脩", u8"おうようしゅう"},
      {u8"司馬懿", u8"しばい"},         {u8"夏侯惇", u8"かこうとん"}, {u8"孫ケン", u8"そんけん"},
      {u8"A?", u8"A?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(ChineseOnReading(U16(c.text))), c.reading);
  for (const char* name : {u8"諸葛", u8"司馬", u8"歐陽", u8"欧陽", u8"關", u8"関", u8"劉"}) {
    EXPECT_TRUE(IsChineseFamilyName(U16(name))) << name;
  }
  for (const char* name : {u8"佐藤", u8"織田", u8"諸葛亮", u8""}) {
    EXPECT_FALSE(IsChineseFamilyName(U16(name))) << name;
  }
}

}  // namespace
}  // namespace zuvikan
