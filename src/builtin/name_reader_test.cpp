// The built-in name reader: look-up order on a small fixture, real names, and hostile texts.
#include "builtin/name_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "builtin/cp932_codec.h"
#include "builtin/name_readings_data.h"
#include "core/jis_translate.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

// Each step of the look-up shows here with readings no other step would give.
const char kFixture[] =
    "# fixture\n"
    "=notices\n"
    "fixture notice\n"
    "=variants\n"
    "國国\n"
    "=mix\n"
    "F\t0.2\t2\t10\n"
    "G\t0.1\t1\t10\n"
    "=family\n"
    "山田\tやまだ\n"
    "国分\tこくぶ\n"
    "分子山\tぶしやま\n"
    "吉川\tよしかわ きっかわ\n"
    "=given\n"
    "太郎\tたろう\n"
    "=learned\n"
    "田\tF1\tたk9\n"
    "田\tF3\tだk7 たk3\n"
    "東\tG1\tとうo6 あずまk4\n"
    "海\tG3\tうみk6 かいo5\n"
    "=single\n"
    "石\tせきo いしk\n"
    "国\tくにk こくo\n"
    "分\tぶんo\n"
    "実\tじつo\n"
    "休\tきゅうo\n"
    "勝\tかつk\n";

std::u16string Best(const NameReader& reader, const char* text, NamePart part) {
  return reader.Read(U16(text), part, false);
}

TEST(NameReaderLookupTest, StepsInOrder) {
  const NameReader reader(kFixture);
  const struct {
    const char* text;
    NamePart part;
    const char* reading;
    const char* why;
  } cases[] = {
      {"山田", NamePart::kFamily, "やまだ", "whole part in its own table"},
      {"國分", NamePart::kFamily, "こくぶ", "old form folded before look-up"},
      {"国分子", NamePart::kFamily, "こくぶ子", "known piece, the rest composed"},
      {"国分子山", NamePart::kFamily, "くにぶしやま", "the longest piece wins over the leftmost"},
      {"東海", NamePart::kGiven, "とうかい", "mixing on and kun is penalised"},
      {"石田", NamePart::kFamily, "いしだ", "single readings, last-position voicing"},
      {"田石", NamePart::kFamily, "たいし", "first-position reading"},
      {"実休", NamePart::kGiven, "じっきゅう", "two on-readings join with a small tsu"},
      {"勝休", NamePart::kGiven, "かつきゅう", "a kun-reading keeps its tsu"},
      {"太郎", NamePart::kFamily, "太郎",
       "another part's entry is not used; no reading passes through"},
  };
  for (const auto& c : cases) EXPECT_EQ(Best(reader, c.text, c.part), U16(c.reading)) << c.why;
}

TEST(NameReaderLookupTest, EachPartUsesItsOwnTable) {
  const NameReader reader(kFixture);
  auto family = reader.Candidates(U16("太郎"), NamePart::kFamily);
  auto given = reader.Candidates(U16("太郎"), NamePart::kGiven);
  ASSERT_FALSE(family.empty());
  ASSERT_FALSE(given.empty());
  EXPECT_EQ(family[0].origin, ReadingOrigin::kComposed);
  EXPECT_EQ(given[0].origin, ReadingOrigin::kNameDictionary);
  EXPECT_EQ(given[0].reading, U16("たろう"));
  // A text of unknown part is looked up in both tables.
  EXPECT_EQ(Best(reader, "太郎", NamePart::kUnknown), U16("たろう"));
  EXPECT_EQ(Best(reader, "山田", NamePart::kUnknown), U16("やまだ"));
  EXPECT_EQ(reader.MixedShare(NamePart::kGiven), 0.1);
  EXPECT_EQ(reader.Notices(), "fixture notice\n");
}

TEST(NameReaderLookupTest, CandidatesAreDistinctRankedAndSourced) {
  const NameReader reader(kFixture);
  auto list = reader.Candidates(U16("吉川"), NamePart::kFamily, 5);
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[0].reading, U16("よしかわ"));
  EXPECT_EQ(list[1].reading, U16("きっかわ"));
  EXPECT_EQ(list[1].origin, ReadingOrigin::kNameDictionary);
  auto composed = reader.Candidates(U16("東海"), NamePart::kGiven, 3);
  ASSERT_EQ(composed.size(), 3u);
  std::set<std::u16string> seen;
  for (size_t i = 0; i < composed.size(); ++i) {
    EXPECT_TRUE(seen.insert(composed[i].reading).second);
    EXPECT_EQ(composed[i].origin, ReadingOrigin::kComposed);
    if (i > 0) {
      EXPECT_LE(composed[i].score, composed[i - 1].score);
    }
  }
  EXPECT_TRUE(reader.Candidates(U16("東海"), NamePart::kGiven, 0).empty());
}

// Real names from the data built into the program, known and unknown to its dictionary.
TEST(NameReaderBuiltInTest, ReadsNames) {
  const NameReader& reader = NameReader::BuiltIn();
  const struct {
    const char* text;
    NamePart part;
    const char* reading;
    ReadingOrigin origin;
  } cases[] = {
      {"織田", NamePart::kFamily, "おだ", ReadingOrigin::kNameDictionary},
      {"信長", NamePart::kGiven, "のぶなが", ReadingOrigin::kNameDictionary},
      {"長宗我部", NamePart::kFamily, "ちょうそかべ", ReadingOrigin::kNameDictionary},
      {"德川", NamePart::kFamily, "とくがわ", ReadingOrigin::kNameDictionary},  // old form
      {"豐臣", NamePart::kFamily, "とよとみ", ReadingOrigin::kNameDictionary},  // old form
      {"政虎", NamePart::kGiven, "まさとら", ReadingOrigin::kComposed},
      {"勝千代", NamePart::kGiven, "かつちよ", ReadingOrigin::kComposed},
      {"家康丸", NamePart::kGiven, "いえやすまる", ReadingOrigin::kComposed},
      {"竜造寺", NamePart::kFamily, "りゅうぞうじ", ReadingOrigin::kComposed},
  };
  for (const auto& c : cases) {
    auto list = reader.Candidates(U16(c.text), c.part, 5);
    ASSERT_FALSE(list.empty()) << c.text;
    EXPECT_EQ(Utf16ToUtf8(list[0].reading), c.reading) << c.text;
    EXPECT_EQ(list[0].origin, c.origin) << c.text;
  }
  // A vendor-row compatibility ideograph reads as its unified form.
  EXPECT_EQ(reader.Read(u"\xF929", NamePart::kGiven, false),
            reader.Read(U16("朗"), NamePart::kGiven, false));
  EXPECT_NE(reader.Read(U16("濾"), NamePart::kGiven, false), U16("濾"));
  EXPECT_EQ(reader.Read(U16("吉川"), NamePart::kFamily, false), U16("よしかわ"));
  auto kikkawa = reader.Candidates(U16("吉川"), NamePart::kFamily, 5);
  bool found = false;
  for (const auto& c : kikkawa) found = found || c.reading == U16("きっかわ");
  EXPECT_TRUE(found);
  EXPECT_NE(reader.Notices().find("Nara Institute of Science"), std::string::npos);
  EXPECT_NE(reader.Notices().find("Unicode"), std::string::npos);
  EXPECT_NE(reader.Notices().find("Apache"), std::string::npos);
}

TEST(NameReaderBuiltInTest, KanaAndOtherCharactersPassThrough) {
  const NameReader& reader = NameReader::BuiltIn();
  const struct {
    const char* text;
    bool katakana;
    const char* reading;
  } cases[] = {
      {"織田", true, "オダ"},     {"サクラ", false, "さくら"},
      {"さくら", true, "サクラ"}, {"A1?", false, "A1?"},
      {"織田?", false, "おだ?"},  {"ヴァ", false, "ヴぁ"},  // ゔ has no code page 932 form
      {"ヶ", false, "ヶ"},        {"々", false, "々"},      // nothing to repeat
      {"ー", true, "ー"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(reader.Read(U16(c.text), NamePart::kFamily, c.katakana)), c.reading)
        << c.text;
  }
  EXPECT_EQ(reader.Read(u"", NamePart::kGiven, true), u"");
}

TEST(NameReaderBuiltInTest, NeverFailsOnHostileText) {
  const NameReader& reader = NameReader::BuiltIn();
  std::u16string hostile = {0xD800, u'a', 0xDC00, 0x0000, 0xFFFF, 0x3005, 0x3005, 0x9F98};
  EXPECT_FALSE(reader.Read(hostile, NamePart::kUnknown, false).empty());
  std::u16string long_text;
  for (int i = 0; i < 8000; ++i) long_text += U16("田中太郎佐々木");
  const std::u16string reading = reader.Read(long_text, NamePart::kGiven, true);
  EXPECT_GE(reading.size(), long_text.size() / 2);
  for (char16_t c : reading) ASSERT_TRUE(c >= 0x30A1 && c <= 0x30FC) << static_cast<int>(c);
}

// The whole conversion as the native build runs it: Chinese as typed, the traditional form in
// Shift-JIS, and the reader on that form (old forms such as 豐 folded before look-up).
TEST(NameReaderPipelineTest, ChineseInputGetsItsJapaneseReading) {
  const struct {
    const char* source;
    NamePart part;
    const char* text;
    const char* reading;
  } cases[] = {
      {"织田", NamePart::kFamily, "織田", "オダ"},
      {"信长", NamePart::kGiven, "信長", "ノブナガ"},
      {"丰臣", NamePart::kFamily, "豐臣", "トヨトミ"},
      {"伊达", NamePart::kFamily, "伊達", "ダテ"},
      {"龙马", NamePart::kGiven, "龍馬", "リョウマ"},
  };
  for (const auto& c : cases) {
    BuiltinTextServices services([](const std::u16string& text, bool katakana, NamePart part) {
      return NameReader::BuiltIn().Read(text, part, katakana);
    });
    TJISTranslate t;
    TranslateText(services, U16(c.source), true, /*hiragana=*/false, false, t, c.part);
    EXPECT_EQ(Utf16ToUtf8(t.Text), c.text) << c.source;
    EXPECT_EQ(Utf16ToUtf8(t.Reading), c.reading) << c.source;
    EXPECT_FALSE(t.ReadingHasUnmapped) << c.source;
  }
}

TEST(NameReaderDataTest, FitsTheBudget) { EXPECT_LT(kNameReadingsSize, 1024ul * 1024ul); }

std::string ShippedText() {
  return std::string(reinterpret_cast<const char*>(kNameReadings), kNameReadingsSize);
}

// The build's index of the shipped text is the one the reader would make of it at run time:
// tools/embed_sections.py sorts keys and keeps one key's lines in order as SectionedText does.
TEST(NameReaderDataTest, TheBuildIndexesAsTheReaderWould) {
  const SectionedText indexed(ShippedText());
  ASSERT_EQ(indexed.sections().size(), kNameReadingsSectionCount);
  for (size_t i = 0; i < kNameReadingsSectionCount; ++i) {
    const TextSection& built = kNameReadingsSections[i];
    const TextSection& expected = indexed.sections()[i];
    SCOPED_TRACE(expected.name);
    EXPECT_STREQ(built.name, expected.name);
    EXPECT_EQ(built.begin, expected.begin);
    EXPECT_EQ(built.end, expected.end);
    EXPECT_EQ(built.longest_key, expected.longest_key);
    ASSERT_EQ(built.keyed_count, expected.keyed_count);
    EXPECT_TRUE(std::equal(built.keyed, built.keyed + built.keyed_count, expected.keyed));
  }
}

// The data as the program ships it: section name -> its lines.
std::map<std::string, std::vector<std::string>> ShippedSections() {
  const std::string text = ShippedText();
  std::map<std::string, std::vector<std::string>> sections;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '=') {
      section = line.substr(1);
    } else if (!line.empty() && line[0] != '#') {
      sections[section].push_back(line);
    }
  }
  return sections;
}

// A reading that code page 932 cannot hold would reach the reading box as "?".
TEST(NameReaderDataTest, EveryReadingSurvivesCodePage932InBothKana) {
  auto sections = ShippedSections();
  size_t readings = 0;
  for (const char* name : {"family", "given", "learned", "single"}) {
    ASSERT_FALSE(sections[name].empty()) << name;
    for (const std::string& line : sections[name]) {
      std::istringstream cells(line.substr(line.rfind('\t') + 1));
      std::string cell;
      while (cells >> cell) {
        // Learned and single cells end in o/k and a count; drop them.
        while (!cell.empty() && (std::isdigit(static_cast<unsigned char>(cell.back())) ||
                                 ((cell.back() == 'o' || cell.back() == 'k') &&
                                  std::string(name) != "family" && std::string(name) != "given"))) {
          cell.pop_back();
        }
        const std::u16string hiragana = Utf8ToUtf16(cell);
        for (const std::u16string& r : {hiragana, ToKatakana(hiragana)}) {
          ASSERT_EQ(Cp932Decode(Cp932Encode(r)), r) << name << ": " << line;
        }
        ++readings;
      }
    }
  }
  EXPECT_GT(readings, 50000u);
}

// Every kanji of Shift-JIS was considered: it has single readings, is read through its modern
// form, or is listed among the few that no source reads. A variant folded to a form without
// readings (濾 to 沪, outside Shift-JIS) once lost readings this way.
TEST(NameReaderDataTest, EveryShiftJisKanjiIsAccountedFor) {
  auto sections = ShippedSections();
  std::set<std::u16string> known;
  for (const std::string& line : sections["single"]) {
    known.insert(Utf8ToUtf16(line.substr(0, line.find('\t'))));
  }
  for (const std::string& line : sections["variants"]) {
    const std::u16string pair = Utf8ToUtf16(line);
    if (pair.size() == 2 && known.count(pair.substr(1))) known.insert(pair.substr(0, 1));
  }
  ASSERT_EQ(sections["unread"].size(), 1u);
  const std::u16string unread = Utf8ToUtf16(sections["unread"][0]);
  EXPECT_LT(unread.size(), 50u);
  for (char16_t c : unread) known.insert(std::u16string(1, c));
  size_t kanji = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::u16string c = Cp932Decode({static_cast<char>(lead), static_cast<char>(trail)});
      if (c.size() != 1 || !IsKanji(c[0]) || c[0] == 0x30FB) continue;
      ++kanji;
      EXPECT_TRUE(known.count(c)) << Utf16ToUtf8(c);
    }
  }
  EXPECT_GT(kanji, 7000u);
}

}  // namespace
}  // namespace zuvikan
