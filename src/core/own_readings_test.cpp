// The player's own reading lines: what is accepted, how it splits, and the error for the rest.
#include "core/own_readings.h"

#include <gtest/gtest.h>

#include "builtin/cp932_codec.h"
#include "core/config_reader.h"
#include "core/errors.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// The tests' "code page" is UTF-8, so the literals below are the bytes of the file.
OwnReading Parse(const char* value) { return ParseOwnReading(value, Utf8ToUtf16); }

TEST(OwnReadings, SplitsAtTheFirstColonOfEitherWidth) {
  struct Case {
    const char* value;
    const char* kanji;
    const char* kana;
  } cases[] = {
      {"刘备:りゅうび", "刘备", "りゅうび"},
      {"吉川：キッカワ", "吉川", "キッカワ"},
      {"A:ー", "A", "ー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    OwnReading reading = Parse(c.value);
    EXPECT_EQ(reading.Kanji, U16(c.kanji));
    EXPECT_EQ(reading.Kana, U16(c.kana));
  }
}

TEST(OwnReadings, MalformedValuesRaiseTheErrorWithTheWholeValue) {
  const char* bad[] = {
      "",                   // nothing at all
      "刘备",               // no separator
      ":りゅうび",          // no kanji
      "刘备:",              // no kana
      "刘备:ryuubi",        // not kana
      "刘备 :りゅうび",     // a blank would never match a converted name
      "刘备:りゅう び",     // a blank in the kana
      "刘备:りゅう:び",     // a second separator
      "刘备:りゅうび\x01",  // a control character
      // Kana that Shift-JIS lacks: "?" in the game, or (ゔ) another kana than the box shows.
      "吉川:きっゕわ",
      "x:ゖ",
      "x:ゔぁ",
      "x:ヷ",
      "x:ヸ",
      "x:ヹ",
      "x:ヺ",
  };
  for (const char* value : bad) {
    SCOPED_TRACE(value);
    try {
      Parse(value);
      ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
      EXPECT_EQ(e.wide(), u"'" + U16(value) + u"' is not a valid reading");
    }
  }
}

// Every hiragana and katakana is accepted exactly when it comes back unchanged through the
// code page 932 codec: whatever the table holds reaches the game as the box shows it.
TEST(OwnReadings, AcceptsTheKanaThatShiftJisHolds) {
  int accepted = 0;
  for (char16_t unit = 0x3041; unit <= 0x30FA; ++unit) {
    if (unit > 0x3096 && unit < 0x30A1) continue;  // marks and others between the two scripts
    const std::u16string kana(1, unit);
    const bool round_trips = Cp932Decode(Cp932EncodeUnit(unit)) == kana;
    bool valid = true;
    try {
      ParseOwnReading("x:" + Utf16ToUtf8(kana), Utf8ToUtf16);
    } catch (const AppError&) {
      valid = false;
    }
    EXPECT_EQ(valid, round_trips) << std::hex << static_cast<int>(unit);
    accepted += valid;
  }
  EXPECT_EQ(accepted, 83 + 86);  // ぁ to ん, ァ to ヶ
}

TEST(OwnReadings, ReadingLinesFillTheTableInFileOrderUntilABadOne) {
  FormSettings settings;
  try {
    ApplyConfig("reading=刘备:りゅうび\r\nreading=吉川:きっかわ\nreading=曹操\nreading=x:か\n",
                settings, Utf8ToUtf16);
    ADD_FAILURE() << "the third line was accepted";
  } catch (const AppError& e) {
    EXPECT_EQ(e.wide(), U16("'曹操' is not a valid reading"));
  }
  ASSERT_EQ(settings.FOwnReadings.size(), 2u);
  EXPECT_EQ(settings.FOwnReadings[0].Kanji, U16("刘备"));
  EXPECT_EQ(settings.FOwnReadings[1].Kana, U16("きっかわ"));
}

}  // namespace
}  // namespace zuvikan
