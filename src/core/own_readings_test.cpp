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
