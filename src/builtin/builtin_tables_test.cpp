// The generated tables and the built-in services made from them.
#include <gtest/gtest.h>

#include <random>

#include "builtin/builtin_text_services.h"
#include "builtin/cp932_codec.h"
#include "builtin/cp932_table.h"
#include "builtin/traditional_table.h"
#include "core/jis_translate.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(TraditionalTableTest, KeysAreSortedUniqueAndMapElsewhere) {
  ASSERT_GT(kTraditionalTableSize, 2500u);
  for (size_t i = 0; i < kTraditionalTableSize; ++i) {
    const TraditionalPair& p = kTraditionalTable[i];
    EXPECT_NE(p.simplified, p.traditional) << i;
    EXPECT_FALSE(p.simplified >= 0xD800 && p.simplified <= 0xDFFF) << i;
    EXPECT_FALSE(p.traditional >= 0xD800 && p.traditional <= 0xDFFF) << i;
    if (i > 0) {
      EXPECT_LT(kTraditionalTable[i - 1].simplified, p.simplified) << i;
    }
  }
}

TEST(TraditionalTableTest, MapsKnownCharactersUnitByUnit) {
  // First candidates: 后 -> 後 and 干 -> 幹; traditional and kana text stays as it is.
  EXPECT_EQ(BuiltinToTraditional(u"国说长织后干"), u"國說長織後幹");
  EXPECT_EQ(BuiltinToTraditional(u"國說ABCかな?"), u"國說ABCかな?");
  const std::u16string odd = u"\xD800\xDC00\xDFFF\uFFFF";  // surrogates go through untouched
  EXPECT_EQ(BuiltinToTraditional(odd), odd);
}

TEST(Cp932TableTest, EncodeListIsSortedAndDecodesBack) {
  ASSERT_GT(kCp932EncodeCount, 9000u);
  EXPECT_EQ(kCp932LeadCount, 60u);
  int round_trips = 0;
  for (size_t i = 0; i < kCp932EncodeCount; ++i) {
    const Cp932Code& c = kCp932Encode[i];
    if (i > 0) {
      EXPECT_LT(kCp932Encode[i - 1].unit, c.unit) << i;
    }
    if (c.code >= 0x100) {
      EXPECT_NE(kCp932LeadRow[c.code >> 8], 0) << i;
    }
    if (Cp932Decode(Cp932EncodeUnit(c.unit)) == std::u16string(1, c.unit)) ++round_trips;
  }
  // Best-fit replacements (é -> "e") are the only ones that do not come back.
  EXPECT_GT(round_trips, 7900);
  EXPECT_LT(round_trips, static_cast<int>(kCp932EncodeCount));
}

TEST(Cp932CodecTest, EncodesAsTheSystemDoes) {
  const struct {
    char16_t unit;
    const char* bytes;
  } cases[] = {
      {u'A', "A"},
      {u'\0', std::string(1, '\0').c_str()},
      {u'あ', "\x82\xA0"},
      {u'織', "\x90\x44"},
      {u'長', "\x92\xB7"},
      {u'\u3000', "\x81\x40"},
      {u'\u00A5', "\x5C"},
      {u'\u00E9', "e"},         // best fit
      {u'\u2252', "\x81\xE0"},  // of two codes, the first
      {u'\uFFE2', "\x81\xCA"},
      {u'\u2170', "\xFA\x40"},
      {u'长', "?"},
      {u'\u301C', "?"},
      {u'\xD83D', "?"},
      {u'\xDC00', "?"},  // a surrogate alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    std::string expected = c.unit == 0 ? std::string(1, '\0') : std::string(c.bytes);
    EXPECT_EQ(Cp932EncodeUnit(c.unit), expected);
  }
  EXPECT_EQ(Cp932Encode(u"織田\U0001F600!"),
            "\x90\x44\x93\x63??"
            "!");
}

TEST(Cp932CodecTest, DecodesAsTheSystemDoes) {
  const struct {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\x90\x44\x93\x63", u"織田"},
      {"\x5C\x7E", u"\\~"},
      {"\xA1\xDF", u"\uFF61\uFF9F"},  // half-width katakana
      {"\x80\xA0\xFD\xFF", u"\u0080\uF8F0\uF8F1\uF8F3"},
      {"\x87\x90\xFA\x54", u"\u2252\uFFE2"},                         // the second codes decode too
      {"\x81", u"\u30FB"},                                           // a lead byte at the end
      {std::string("\x81\0A", 3), std::u16string(u"\u30FB\0A", 3)},  // lead byte, NUL
      {"\x81\x20\x41", u"\u30FBA"},  // an invalid pair is one character
      {"\x81\x7F", u"\u30FB"},
      {"a\x88\xA0z", u"a唖z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp932Decode(c.bytes), c.text) << Utf16ToUtf8(c.text);
  }
}

TEST(BuiltinTextServicesTest, EmptyInputIsTheSystemsInvalidParameter) {
  BuiltinTextServices services;
  const std::u16string expected = u"System Error.  Code: 87.\r\nThe parameter is incorrect";
  auto message = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const AppError& e) {
      return e.wide();
    }
    return std::u16string(u"no error");
  };
  EXPECT_EQ(message([&] { services.WideToSJIS(u""); }), expected);
  EXPECT_EQ(message([&] { services.SJISToWide(""); }), expected);
  EXPECT_EQ(message([&] { services.MapToTraditional(u""); }), expected);
  EXPECT_EQ(message([&] { services.GetReading(u"a", true, NamePart::kFamily); }),
            u"No reading source");
}

TEST(BuiltinTextServicesTest, TranslatesThroughThePipeline) {
  const struct {
    std::u16string source, text;
    bool has_unmapped;
    int beeps;
  } cases[] = {
      {u"织田信长", u"織田信長", false, 0},
      {u"说明书", u"?明書", true, 1},  // 說 has no form (Japanese writes 説)
      {u"刘䶮", u"劉?", true, 1},      // 䶮 has no form either way
      {u"？", u"？", false, 0},
      {u"\U0001F600", u"??", true, 1},
  };
  for (const auto& c : cases) {
    BuiltinTextServices services([](const std::u16string&, bool katakana, NamePart) {
      return std::u16string(katakana ? u"オダ" : u"おだ");
    });
    TJISTranslate t;
    TranslateText(services, c.source, true, false, false, t);
    EXPECT_EQ(t.Text, c.text) << Utf16ToUtf8(c.source);
    EXPECT_EQ(t.HasUnmapped, c.has_unmapped) << Utf16ToUtf8(c.source);
    EXPECT_EQ(services.beeps(), c.beeps) << Utf16ToUtf8(c.source);
    EXPECT_EQ(t.Reading, u"オダ");
    EXPECT_FALSE(services.busy());
  }
}

// Whatever the user types or pastes converts: lone surrogates, NUL, control characters, the
// marker, characters with and without a form, mixed.
TEST(BuiltinTextServicesTest, AnyTextConvertsAndKeepsTheRecordConsistent) {
  const char16_t pool[] = {u'?',  u'\0', u'\r',     u'\n',     u'\xD800', u'\xDFFF', u'织',
                           u'長', u'䶮', u'\uFF1F', u'\uFFFF', u'\u00E9', u'a'};
  std::mt19937 random(2007);
  BuiltinTextServices services([](const std::u16string& text, bool, NamePart) { return text; });
  for (int round = 0; round < 3000; ++round) {
    std::u16string source;
    const int length = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      source += random() % 2 ? pool[random() % (sizeof(pool) / sizeof(pool[0]))]
                             : static_cast<char16_t>(random() % 0x10000);
    }
    TJISTranslate t;
    ASSERT_NO_THROW(TranslateText(services, source, true, true, false, t));
    ASSERT_EQ(t.Text, Cp932Decode(t.JISText));
    ASSERT_EQ(t.Reading, Cp932Decode(t.JISReading));
    ASSERT_EQ(t.HasUnmapped, HasUnmappedChar(t.Text));
    // One or two bytes per code unit of the attempt that was kept.
    ASSERT_GE(t.JISText.size(), source.size());
    ASSERT_LE(t.JISText.size(), source.size() * 2);
  }
}

}  // namespace
}  // namespace zuvikan
