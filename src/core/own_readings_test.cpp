// The player's own reading lines: what is accepted, how it splits, and the error for the rest.
#include "core/own_readings.h"

#include <gtest/gtest.h>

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
      {u8"刘备:りゅうび", u8"刘备", u8"りゅうび"},
      {u8"吉川：キッカワ", u8"吉川", u8"キッカワ"},
      {u8"A:ー", u8"A", u8"ー"},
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
      "",                       // nothing at all
      u8"刘备",                 // no separator
      u8":りゅうび",            // no kanji
      u8"刘备:",                // no kana
      u8"刘备:ryuubi",          // not kana
      u8"刘备 :りゅうび",       // a blank would never match a converted name
      u8"刘备:りゅう び",       // a blank in the kana
      u8"刘备:りゅう:び",       // a second separator
      u8"刘备:りゅうび\x01",    // a control character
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

TEST(OwnReadings, ReadingLinesFillTheTableInFileOrderUntilABadOne) {
  FormSettings settings;
  try {
    ApplyConfig(u8"reading=刘备:りゅうび\r\nreading=吉川:きっかわ\nreading=曹操\nreading=x:か\n",
                settings, Utf8ToUtf16);
    ADD_FAILURE() << "the third line was accepted";
  } catch (const AppError& e) {
    EXPECT_EQ(e.wide(), U16(u8"'曹操' is not a valid reading"));
  }
  ASSERT_EQ(settings.FOwnReadings.size(), 2u);
  EXPECT_EQ(settings.FOwnReadings[0].Kanji, U16(u8"刘备"));
  EXPECT_EQ(settings.FOwnReadings[1].Kana, U16(u8"きっかわ"));
}

}  // namespace
}  // namespace zuvikan
