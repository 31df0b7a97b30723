// The proper-names dictionary: searches in place on a small fixture, and the shipped data
// (sorted sections, Shift-JIS keys, readings in hiragana, names it must hold).
#include "builtin/proper_names.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <sstream>

#include "builtin/builtin_text_services.h"
#include "builtin/cp932_codec.h"
#include "builtin/name_reader.h"
#include "builtin/variant_data.h"
#include "core/utf.h"

namespace zuvikan {

extern const char kProperNames[];
extern const unsigned long kProperNamesSize;

namespace {

// The first and last line of each section, and keys that are prefixes of one another.
const char kFixture[] =
    "# fixture\n"
    "=person\n"
    "上杉 謙信\tうえすぎ けんしん\n"
    "武田 信玄\tたけだ しんげん,たけだ のぶはる\n"
    "=family\n"
    "上\t2\tかみ\n"
    "上杉\t40\tうえすぎ\n"
    "武田\t7\tたけだ,ぶでん\n"
    "=given\n"
    "信玄\t3\tしんげん\n"
    "忠崇\t1k\tただたか\n"
    "=nanori\n"
    "信\tのぶ,さね\n"
    "=variants\n"
    "冲\t沖\n"
    "=uses\n"
    "広\t1010\n"
    "廣\t508\n";

std::vector<std::string> Utf8(const std::vector<std::u16string>& list) {
  std::vector<std::string> out;
  for (const auto& item : list) out.push_back(Utf16ToUtf8(item));
  return out;
}

TEST(ProperNamesFixtureTest, FindsNamesOfEachKindInTheirOwnSection) {
  const ProperNames names(kFixture);
  EXPECT_EQ(names.Weight(NameKind::kPerson, U16("武田 信玄")), 2);  // readings attested
  EXPECT_EQ(names.Weight(NameKind::kFamily, U16("上杉")), 40);
  EXPECT_EQ(names.Weight(NameKind::kFamily, U16("上")), 2);
  EXPECT_EQ(names.Weight(NameKind::kFamily, U16("武")), 0);   // a prefix only
  EXPECT_EQ(names.Weight(NameKind::kGiven, U16("上杉")), 0);  // another section's name
  EXPECT_EQ(names.Weight(NameKind::kGiven, U16("信玄")), 3);
  EXPECT_EQ(names.Weight(NameKind::kFamily, u""), 0);
  // The mark of a Japanese given name follows its weight, which it leaves as it is.
  EXPECT_EQ(names.Weight(NameKind::kGiven, U16("忠崇")), 1);
  EXPECT_EQ(Utf8(names.Readings(NameKind::kGiven, U16("忠崇"))),
            (std::vector<std::string>{"ただたか"}));
  EXPECT_TRUE(names.IsJapaneseGivenName(U16("忠崇")));
  EXPECT_FALSE(names.IsJapaneseGivenName(U16("信玄")));
  EXPECT_FALSE(names.IsJapaneseGivenName(U16("武田")));  // a family name only

  EXPECT_TRUE(names.HasPrefix(NameKind::kPerson, U16("武田 ")));
  EXPECT_TRUE(names.HasPrefix(NameKind::kPerson, U16("上")));
  EXPECT_FALSE(names.HasPrefix(NameKind::kPerson, U16("武田 謙")));
  EXPECT_TRUE(names.HasPrefix(NameKind::kFamily, U16("武")));
  EXPECT_FALSE(names.HasPrefix(NameKind::kFamily, U16("信")));  // only in later sections
  EXPECT_FALSE(names.HasPrefix(NameKind::kGiven, U16("信玄公")));

  EXPECT_EQ(Utf8(names.Readings(NameKind::kPerson, U16("武田 信玄"))),
            (std::vector<std::string>{"たけだ しんげん", "たけだ のぶはる"}));
  EXPECT_EQ(Utf8(names.Readings(NameKind::kFamily, U16("武田"))),
            (std::vector<std::string>{"たけだ", "ぶでん"}));
  EXPECT_TRUE(names.Readings(NameKind::kFamily, U16("織田")).empty());
  EXPECT_EQ(Utf8(names.NameReadings(U16("信")[0])), (std::vector<std::string>{"のぶ", "さね"}));
  EXPECT_TRUE(names.NameReadings(U16("玄")[0]).empty());
  EXPECT_EQ(names.Variants(U'冲'), U"沖");
  EXPECT_TRUE(names.Variants(U'沖').empty());
  EXPECT_EQ(names.NamesWith(U'廣'), 508);
  EXPECT_EQ(names.NamesWith(U'広'), 1010);
  EXPECT_EQ(names.NamesWith(U'沖'), 0);
}

TEST(ProperNamesFixtureTest, BrokenDataKnowsNoNames) {
  for (const char* text : {"", "no sections\n", "=family\n上杉\t40\tうえすぎ"}) {
    SCOPED_TRACE(text);
    const ProperNames names(text);
    EXPECT_EQ(names.Weight(NameKind::kFamily, U16("上杉")), 0);
    EXPECT_FALSE(names.HasPrefix(NameKind::kFamily, U16("上")));
  }
}

std::string ShippedText() { return std::string(kProperNames, kProperNamesSize); }

// The build's bounds of the sections are those the dictionary finds in the text itself: a
// name at either end of each section, and names between, read the same both ways.
TEST(ProperNamesDataTest, BuiltInBoundsAreTheTextsOwn) {
  const ProperNames indexed(ShippedText());
  const ProperNames& built = ProperNames::BuiltIn();
  const std::string text = ShippedText();
  std::istringstream lines(text);
  std::string line, section, previous;
  std::vector<std::pair<std::string, std::string>> samples;  // section, key
  size_t n = 0;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '=') {
      if (!previous.empty()) samples.emplace_back(section, previous);
      section = line.substr(1);
      n = 0;
      continue;
    }
    previous = line.substr(0, line.find('\t'));
    if (n++ % 1009 == 0) samples.emplace_back(section, previous);
  }
  samples.emplace_back(section, previous);
  ASSERT_GT(samples.size(), 200u);
  for (const auto& [name, key] : samples) {
    SCOPED_TRACE(name + " " + key);
    const std::u16string text16 = U16(key.c_str());
    if (name == "nanori") {
      EXPECT_EQ(built.NameReadings(text16[0]), indexed.NameReadings(text16[0]));
      EXPECT_FALSE(built.NameReadings(text16[0]).empty());
      continue;
    }
    if (name == "variants") {
      EXPECT_EQ(built.Variants(text16[0]), indexed.Variants(text16[0]));
      EXPECT_FALSE(built.Variants(text16[0]).empty());
      continue;
    }
    if (name == "uses") {
      EXPECT_EQ(built.NamesWith(text16[0]), indexed.NamesWith(text16[0]));
      EXPECT_GT(built.NamesWith(text16[0]), 0);
      continue;
    }
    if (name == "positions") {
      for (bool last : {false, true}) {
        EXPECT_EQ(built.PlaceReading(text16[0], last), indexed.PlaceReading(text16[0], last));
      }
      EXPECT_FALSE(built.PlaceReading(text16[0], false).empty() &&
                   built.PlaceReading(text16[0], true).empty());
      continue;
    }
    const NameKind kind = name == "person"   ? NameKind::kPerson
                          : name == "family" ? NameKind::kFamily
                                             : NameKind::kGiven;
    EXPECT_GT(built.Weight(kind, text16), 0);
    EXPECT_EQ(built.Weight(kind, text16), indexed.Weight(kind, text16));
    EXPECT_EQ(built.Readings(kind, text16), indexed.Readings(kind, text16));
    EXPECT_TRUE(built.HasPrefix(kind, text16.substr(0, 1)));
  }
}

// The data as the program ships it: section name -> its lines.
std::map<std::string, std::vector<std::string>> ShippedSections() {
  const std::string text = ShippedText();
  std::map<std::string, std::vector<std::string>> sections;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '=') {
      section = line.substr(1);
      continue;
    }
    sections[section].push_back(line);
  }
  return sections;
}

bool IsHiragana(const std::u16string& text) {
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (!((c >= 0x3041 && c <= 0x3096) || c == 0x30FC)) return false;
  }
  return true;
}

// The searches need each section sorted by key in byte order, keys unique; the forms need
// every key character to be a kanji Shift-JIS holds, and the readings hiragana that survive it.
TEST(ProperNamesDataTest, SectionsAreSortedAndHoldOnlyShiftJisKanji) {
  auto sections = ShippedSections();
  for (const char* name :
       {"person", "family", "given", "positions", "nanori", "variants", "uses"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string>& lines = sections[name];
    ASSERT_GT(lines.size(), 1000u);
    std::string previous;
    for (const std::string& line : lines) {
      const std::string key = line.substr(0, line.find('\t'));
      ASSERT_LT(previous, key) << line;
      previous = key;
      const std::u16string wide = Utf8ToUtf16(key);
      const bool person = std::string(name) == "person";
      ASSERT_EQ(wide.find(u' ') != std::u16string::npos, person) << line;
      for (char16_t c : wide) {
        if (c == u' ') continue;
        ASSERT_TRUE(IsKanji(c) || c == 0x3005) << line;
        ASSERT_NE(Cp932EncodeUnit(c), "?") << line;
      }
      if (std::string(name) == "variants") {
        for (char16_t c : Utf8ToUtf16(line.substr(line.rfind('\t') + 1))) {
          ASSERT_TRUE(IsKanji(c) && Cp932EncodeUnit(c) != "?") << line;
        }
        continue;
      }
      if (std::string(name) == "uses") {
        const std::string count = line.substr(line.find('\t') + 1);
        ASSERT_FALSE(count.empty()) << line;
        ASSERT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << line;
        continue;
      }
      // The reading of the first place, a tab, that of the last: either may be missing.
      const bool places = std::string(name) == "positions";
      std::istringstream readings(places ? line.substr(line.find('\t') + 1)
                                         : line.substr(line.rfind('\t') + 1));
      std::string reading;
      int count = 0;
      while (std::getline(readings, reading, places ? '\t' : ',')) {
        if (places && reading.empty()) continue;
        ++count;
        std::u16string kana = Utf8ToUtf16(reading);
        if (person) {
          const size_t space = kana.find(u' ');
          ASSERT_NE(space, std::u16string::npos) << line;
          kana.erase(space, 1);
        }
        ASSERT_TRUE(IsHiragana(kana)) << line;
        ASSERT_EQ(Cp932Decode(Cp932Encode(kana)), kana) << line;
      }
      ASSERT_GE(count, 1) << line;
    }
  }
}

TEST(ProperNamesDataTest, HoldsTheNamesThatDecideForms) {
  const ProperNames& names = ProperNames::BuiltIn();
  EXPECT_EQ(Utf8(names.Readings(NameKind::kPerson, U16("龍造寺 隆信"))).at(0),
            "りゅうぞうじ たかのぶ");
  EXPECT_EQ(Utf8(names.Readings(NameKind::kPerson, U16("直江 兼続"))).at(0), "なおえ かねつぐ");
  for (const char* family : {"龍造寺", "里見", "塚原", "本庄", "吉川"}) {
    EXPECT_GT(names.Weight(NameKind::kFamily, U16(family)), 0) << family;
  }
  // The traditional form of 里 is 裏; the family writes 里.
  EXPECT_GT(names.Weight(NameKind::kFamily, U16("里見")),
            names.Weight(NameKind::kFamily, U16("裏見")));
  const auto kikkawa = Utf8(names.Readings(NameKind::kFamily, U16("吉川")));
  EXPECT_NE(std::find(kikkawa.begin(), kikkawa.end(), "きっかわ"), kikkawa.end());
  EXPECT_GT(names.Weight(NameKind::kGiven, U16("隆信")), 0);
  EXPECT_EQ(Utf8(names.NameReadings(U16("兼")[0])).at(0), "かね");
}

// The whole choice on the built-in tables and data, as the native build converts.
TEST(ProperNamesPipelineTest, ChineseInputTakesTheFormsJapaneseWrite) {
  const struct {
    const char* family;
    const char* given;
    const char* chosen_family;
    const char* chosen_given;
  } cases[] = {
      {"龙造寺", "隆信", "龍造寺", "隆信"},
      {"龙造寺", "长信", "龍造寺", "長信"},
      {"里见", "义弘", "里見", "義弘"},
      {"冲田", "总司", "沖田", "総司"},
      {"本庄", "繁长", "本庄", "繁長"},
      {"德川", "家康", "徳川", "家康"},
      {"丰臣", "秀吉", "豊臣", "秀吉"},
      {"后藤", "又兵卫", "後藤", "又兵衛"},
      {"于", "禁", "于", ""},
      {"后", "羿", "后", ""},
      {"范", "增", "范", "増"},
      {"郁", "达夫", "郁", "達夫"},
      // A person the dictionary writes in old forms, and a variant pair of our own.
      {"宇都宫", "广纲", "宇都宮", "広綱"},
      {"手冢", "治虫", "手塚", "治虫"},
      {"户次", "鉴联", "戸次", "鑑連"},
      {"佐佐木", "小次郎", "佐々木", "小次郎"},  // the repeat mark typed as the kanji again
  };
  BuiltinTextServices services;
  const BuiltinVariantData variants;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    ChosenNameForms chosen = ChooseNameForms(services, U16(c.family), U16(c.given), Charset::kCp932,
                                             &variants, ProperNames::BuiltIn());
    EXPECT_EQ(Utf16ToUtf8(chosen.Family), c.chosen_family);
    EXPECT_EQ(Utf16ToUtf8(chosen.Given), c.chosen_given);
  }
}

// The release zip must stay under 4 MiB with everything else in it: the text ships as it is
// in the program, and the zip deflates it.
TEST(ProperNamesDataTest, FitsTheBudget) {
  uLongf size = compressBound(kProperNamesSize);
  std::string packed(size, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(&packed[0]), &size,
                      reinterpret_cast<const Bytef*>(kProperNames), kProperNamesSize, 9),
            Z_OK);
  EXPECT_LT(size, 2800ul * 1024ul);
}

}  // namespace
}  // namespace zuvikan
