// Readings from the proper-names dictionary: the order of its sources before the reader's, on a
// small fixture, and the ranking the candidates menu shows.
#include "builtin/proper_name_readings.h"

#include <gtest/gtest.h>

#include <map>

#include "builtin/chinese_names.h"
#include "builtin/name_lookup.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Each section sorted in code point order, as the dictionary searches it.
const char kNames[] =
    "=person\n"
    "吉川 元春\tきっかわ もとはる\n"
    "紀 貫之\tき つらゆき\n"
    "=family\n"
    "劉\t1\tりゅう\n"
    "吉川\t9\tきっかわ,よしかわ,きちかわ,よかわ\n"
    "林\t5\tはやし\n"
    "河田\t47\tかわた,こうだ,かわだ,こうた\n"
    "紀\t3\tき\n"
    "=given\n"
    "備\t1\tそなう\n"
    "元春\t2\tもとはる\n"
    "光世\t5k\tみつよ\n"
    "則徐\t1\tそくじょ\n"
    "弥兵衛\t2\tやへえ,やひょうえ,やべえ,やへい\n"
    "忠崇\t1k\tただたか\n"
    "貫之\t1k\tつらゆき\n"
    "=positions\n"
    "兼\tかね\tかぬ\n"
    "続\tつづ\tつぐ\n"
    "=nanori\n"
    "兼\tかね\n"
    "続\tつぐ\n"
    "=variants\n";

// The name reader behind the dictionary: one name it knows, the rest composed.
class FixedReader : public NameLookup {
 public:
  ReadingCandidates Candidates(const std::u16string& text, NamePart) override {
    if (text == U16("吉川")) return {{U16("よしかわ"), ReadingOrigin::kNameDictionary, 0.0}};
    if (text == U16("劉")) return {{U16("りゅう"), ReadingOrigin::kNameDictionary, 0.0}};
    if (text == U16("光世")) return {{U16("みつよ"), ReadingOrigin::kNameDictionary, 0.0}};
    return {{U16("くみたて"), ReadingOrigin::kComposed, 0.0}};
  }
  std::u16string BestReading(const std::u16string& text, NamePart part) override {
    return Candidates(text, part).front().reading;
  }
  // The Chinese-name data are the program's own tables.
  std::u16string OnReading(const std::u16string& text) override { return ChineseOnReading(text); }
  bool IsChineseFamilyName(const std::u16string& text) override {
    return zuvikan::IsChineseFamilyName(text);
  }
};

std::vector<std::pair<std::string, ReadingOrigin>> Listed(const ReadingCandidates& list) {
  std::vector<std::pair<std::string, ReadingOrigin>> out;
  for (const ReadingCandidate& c : list) out.emplace_back(Utf16ToUtf8(c.reading), c.origin);
  return out;
}

// The first reading the menu offers for each part of the name.
void ExpectFirstReadings(NameLookup& lookup, const char* family_text, const char* given_text,
                         const char* family_reading, const char* given_reading) {
  OwnReadingTable none;
  const std::u16string family = U16(family_text), given = U16(given_text);
  EXPECT_EQ(
      Utf16ToUtf8(
          RankReadings({family, NamePart::kFamily, false, family, given}, lookup, none)[0].reading),
      family_reading);
  EXPECT_EQ(
      Utf16ToUtf8(
          RankReadings({given, NamePart::kGiven, false, family, given}, lookup, none)[0].reading),
      given_reading);
}

TEST(ProperNameReadingsTest, SourcesInOrder) {
  const ProperNames names(kNames);
  FixedReader reader;
  ProperNameLookup lookup(names, reader);
  using R = ReadingOrigin;
  const struct {
    const char* name;
    const char* family;
    const char* given;
    NamePart part;
    std::vector<std::pair<std::string, ReadingOrigin>> expected;
  } cases[] = {
      {"the person decides the family's reading",
       "吉川",
       "元春",
       NamePart::kFamily,
       {{"きっかわ", R::kPerson}, {"よしかわ", R::kNameDictionary}, {"きちかわ", R::kFamilyName}}},
      {"and the given name's",
       "吉川",
       "元春",
       NamePart::kGiven,
       {{"もとはる", R::kPerson}, {"くみたて", R::kComposed}}},
      {"without the person: the dictionary's first, the reader's dictionary, then at most three "
       "of the dictionary's",
       "吉川",
       "広家",
       NamePart::kFamily,
       {{"きっかわ", R::kFamilyName},
        {"よしかわ", R::kNameDictionary},
        {"きちかわ", R::kFamilyName}}},
      {"a given name neither dictionary holds: its kanji read as given names read them in their "
       "places, then the reader's composed",
       "直江",
       "兼続",
       NamePart::kGiven,
       {{"かねつぐ", R::kComposed}, {"くみたて", R::kComposed}}},
      {"each place its own reading",
       "",
       "続兼",
       NamePart::kGiven,
       {{"つづかぬ", R::kComposed}, {"くみたて", R::kComposed}}},
      {"a name of three takes the name readings, after the reader's",
       "",
       "兼続兼",
       NamePart::kGiven,
       {{"くみたて", R::kComposed}, {"かねつぐかね", R::kComposed}}},
      {"a family's other voicing right after the first reading",
       "河田",
       "長親",
       NamePart::kFamily,
       {{"かわた", R::kFamilyName},
        {"かわだ", R::kFamilyName},
        {"こうだ", R::kFamilyName},
        {"くみたて", R::kComposed}}},
      {"every reading of a given name held whole before the reader's composed ones",
       "浜田",
       "弥兵衛",
       NamePart::kGiven,
       {{"やへえ", R::kGivenName},
        {"やひょうえ", R::kGivenName},
        {"やべえ", R::kGivenName},
        {"やへい", R::kGivenName},
        {"くみたて", R::kComposed}}},
      {"a given name alone",
       "",
       "元春",
       NamePart::kGiven,
       {{"もとはる", R::kGivenName}, {"くみたて", R::kComposed}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string text = U16(c.part == NamePart::kFamily ? c.family : c.given);
    NameQuery query{text, c.part, false, U16(c.family), U16(c.given)};
    EXPECT_EQ(Listed(lookup.NameCandidates(query)), c.expected);
  }
  // Whether a name is Chinese is judged on the reader's dictionary alone.
  EXPECT_EQ(Listed(lookup.Candidates(U16("備"), NamePart::kGiven)),
            (std::vector<std::pair<std::string, ReadingOrigin>>{{"くみたて", R::kComposed}}));
}

// Through the ranking the menu shows: a Chinese name keeps its on-reading first even where the
// dictionary knows its parts as Japanese names.
TEST(ProperNameReadingsTest, ChineseNamesKeepTheirOnReading) {
  const ProperNames names(kNames);
  FixedReader reader;
  ProperNameLookup lookup(names, reader);
  OwnReadingTable none;
  const ReadingCandidates given =
      RankReadings({U16("備"), NamePart::kGiven, false, U16("劉"), U16("備")}, lookup, none);
  ASSERT_FALSE(given.empty());
  EXPECT_EQ(Utf16ToUtf8(given[0].reading), "び");
  EXPECT_EQ(given[0].origin, ReadingOrigin::kOnReading);
  const ReadingCandidates family =
      RankReadings({U16("吉川"), NamePart::kFamily, true, U16("吉川"), U16("元春")}, lookup, none);
  EXPECT_EQ(Utf16ToUtf8(family[0].reading), "キッカワ");
}

// A given name the dictionary marks as Japanese reads the name the Japanese way behind a family
// name that Japanese bear and read their own way; one it holds unmarked, or one kanji, leaves the
// name Chinese. A family whose first reading is its on-reading (劉 りゅう) reads as Chinese even
// before a given name both dictionaries know, unless a person of that name reads the given name
// by its first reading (紀貫之).
TEST(ProperNameReadingsTest, AJapaneseGivenNameKeepsAChineseFamilyNameJapanese) {
  const ProperNames names(kNames);
  FixedReader reader;
  ProperNameLookup lookup(names, reader);
  const struct {
    const char* family;
    const char* given;
    const char* family_reading;
    const char* given_reading;
  } cases[] = {
      {"林", "忠崇", "はやし", "ただたか"},
      {"林", "則徐", "りん", "そくじょ"},
      {"張", "忠崇", "ちょう", "ちゅうすう"},  // a family the dictionary does not hold
      {"林", "備", "りん", "び"},
      {"劉", "忠崇", "りゅう", "ちゅうすう"},
      {"劉", "光世", "りゅう", "こうせい"},
      {"紀", "貫之", "き", "つらゆき"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + c.given);
    ExpectFirstReadings(lookup, c.family, c.given, c.family_reading, c.given_reading);
  }
}

// The built-in data on names the reader alone gets wrong.
TEST(ProperNameReadingsTest, BuiltInDataReadsHistoricalPersons) {
  BuiltInNameLookup reader;
  ProperNameLookup lookup(ProperNames::BuiltIn(), reader);
  const struct {
    const char* family;
    const char* given;
    const char* family_reading;
    const char* given_reading;
  } cases[] = {
      {"直江", "兼続", "なおえ", "かねつぐ"},
      {"吉川", "元春", "きっかわ", "もとはる"},
      {"龍造寺", "隆信", "りゅうぞうじ", "たかのぶ"},
      {"島津", "義久", "しまづ", "よしひさ"},
      {"浅井", "長政", "あざい", "ながまさ"},
      {"源", "頼朝", "みなもと", "よりとも"},
      {"渡辺", "綱", "わたなべ", "つな"},  // "Watanabe No Tsuna": the particle is no part
      {"劉", "備", "りゅう", "び"},
      {"諸葛", "亮", "しょかつ", "りょう"},
      // Weighed by the generator: a given name's kun-readings before its on-readings, the
      // family's reading before Meiji, and that of its dated kin for an undated person.
      {"仁科", "盛信", "にしな", "もりのぶ"},
      {"島津", "忠良", "しまづ", "ただよし"},
      {"尼子", "国久", "あまご", "くにひさ"},
      {"大道寺", "盛昌", "だいどうじ", "もりまさ"},
      // An undated person's part spelt as its romaji may be gives way to the part's own first
      // reading where the two differ only in voicing or in a long o ("Touyama", "Yanagizawa").
      {"遠山", "景元", "とおやま", "かげもと"},
      {"柳沢", "吉保", "やなぎさわ", "よしやす"},
      // A given name's reading made of its kanji's readings before one entry's that is not.
      {"安東", "愛季", "あんどう", "ちかすえ"},
      // Between kun-readings, the kanji as given names read them in their places (教 last
      // mostly のり); an art name read by on-readings keeps them.
      {"遊佐", "信教", "ゆさ", "のぶのり"},
      {"池", "大雅", "いけ", "たいが"},
      // Undated persons, mostly of today, weigh little; a family name of the same kanji read by
      // kun-readings speaks for the given name (宗治 むねはる, 重次 しげつぐ, 春海 はるみ).
      {"清水", "宗治", "しみず", "むねはる"},
      // A given name of two kanji neither dictionary holds: as given names read them in place.
      {"土屋", "昌続", "つちや", "まさつぐ"},
      {"菅沼", "定盈", "すがぬま", "さだみつ"},
      {"本多", "重次", "ほんだ", "しげつぐ"},
      {"渋川", "春海", "しぶかわ", "はるみ"},
      // A given name known as Japanese keeps a family name China shares Japanese; a Chinese
      // given name keeps the on-readings.
      {"林", "忠崇", "はやし", "ただたか"},
      {"桂", "元澄", "かつら", "もとずみ"},
      {"張", "飛", "ちょう", "ひ"},
      {"王", "直", "おう", "ちょく"},
      {"楊", "延昭", "よう", "えんしょう"},
      {"李", "善長", "り", "ぜんちょう"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    ExpectFirstReadings(lookup, c.family, c.given, c.family_reading, c.given_reading);
  }
}

}  // namespace
}  // namespace zuvikan
