// The conversion pipeline against a scripted fake of the platform services.
#include "core/jis_translate.h"

#include <gtest/gtest.h>

#include "core/fake_text_services.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Simplified characters mapped the way the system does; those that code page 932 lacks have
// no form. 后 -> 後 is given no form on purpose, so the text as typed must win. 䶮 (U+4DAE)
// has no form in either spelling.
void Script(FakeTextServices& fake) {
  fake.traditional = {{u'织', u'織'}, {u'长', u'長'}, {u'刘', u'劉'}, {u'后', u'後'}};
  fake.no_form = {u'织', u'长', u'刘', u'後', u'䶮'};
}

// A record that already holds the results of an earlier call, so that kept fields show.
TJISTranslate Earlier() {
  TJISTranslate t;
  t.JISText = "old";
  t.Text = u"old";
  t.JISReading = "oldr";
  t.Reading = u"oldr";
  t.HasUnmapped = true;
  t.ReadingHasUnmapped = true;
  return t;
}

TEST(TranslateTextTest, EmptySourceClearsTheRecordAndCallsNothing) {
  FakeTextServices fake;
  TJISTranslate t = Earlier();
  TranslateText(fake, u"", true, true, false, t);
  EXPECT_TRUE(fake.calls.empty());  // no cursor change, no system call, no beep
  EXPECT_EQ(t.JISText, "");
  EXPECT_EQ(t.Text, u"");
  EXPECT_EQ(t.JISReading, "");
  EXPECT_EQ(t.Reading, u"");
  EXPECT_FALSE(t.HasUnmapped);
  EXPECT_FALSE(t.ReadingHasUnmapped);
}

TEST(TranslateTextTest, ChoosesOneAttemptForTheWholeText) {
  const struct {
    std::u16string source, text;
    bool has_unmapped;
    int attempts;  // converters created
    int beeps;
  } cases[] = {
      {u"织田信长", u"織田信長", false, 1, 0},  // the traditional form is clean
      {u"后藤", u"后藤", false, 2, 0},          // it is not, the text as typed is
      {u"刘䶮", u"劉?", true, 2, 1},            // neither is: the traditional form stays
      {u"后刘", u"?劉", true, 2, 1},            // never a mix of the two attempts
      {u"?", u"?", true, 2, 1},                 // a typed "?" is the marker too
      {u"信？", u"信？", false, 1, 0},          // the full-width question mark is not
      {u"a\U0002000Bb", u"a??b", true, 2, 1},   // outside the BMP: "?" per code unit
      {u"\xD800", u"?", true, 2, 1},            // an unpaired surrogate
      {u"\r\n", u"\r\n", false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.source));
    FakeTextServices fake;
    Script(fake);
    const std::u16string& source = c.source;
    TJISTranslate t = Earlier();
    TranslateText(fake, source, false, true, false, t);
    EXPECT_EQ(t.Text, c.text);
    EXPECT_EQ(t.JISText, fake.Encode(t.Text));
    EXPECT_EQ(t.Text, fake.Decode(t.JISText));
    EXPECT_EQ(t.HasUnmapped, c.has_unmapped);
    EXPECT_EQ(fake.Count("CreateCharsetConverter"), c.attempts);
    EXPECT_EQ(fake.Count("ReleaseCharsetConverter"), c.attempts);
    EXPECT_EQ(fake.Count("MapToTraditional"), 1);
    EXPECT_EQ(fake.Count("Beep"), c.beeps);
    // Every code unit goes to the converter by itself, once per attempt.
    EXPECT_EQ(fake.Count("ConvertUnit"), static_cast<int>(source.size()) * c.attempts);
    // Without a reading, the reading fields keep what they held.
    EXPECT_EQ(t.JISReading, "oldr");
    EXPECT_EQ(t.Reading, u"oldr");
    EXPECT_FALSE(t.ReadingHasUnmapped);
    ASSERT_FALSE(fake.calls.empty());
    EXPECT_EQ(fake.calls.front(), "BusyCursor");
    EXPECT_EQ(fake.calls.back(), "DefaultCursor");
    EXPECT_EQ(fake.Count("BusyCursor"), 1);
    EXPECT_EQ(fake.Count("DefaultCursor"), 1);
  }
}

TEST(TranslateTextTest, ReadingIsMadeFromTheConvertedTextThroughShiftJis) {
  FakeTextServices fake;
  Script(fake);
  bool asked_katakana = false;
  fake.reading = [&](const std::u16string&, bool katakana, NamePart) {
    asked_katakana = katakana;
    return U16("お?だ䶮");  // holds the marker, and a unit without a form
  };
  TJISTranslate t = Earlier();
  TranslateText(fake, U16("织田"), true, /*hiragana=*/false, false, t, NamePart::kFamily);
  ASSERT_EQ(fake.reading_requests.size(), 1u);
  EXPECT_EQ(fake.reading_requests[0], U16("織田"));
  EXPECT_TRUE(asked_katakana);
  EXPECT_TRUE(t.ReadingHasUnmapped);
  EXPECT_EQ(t.JISReading, fake.Encode(U16("お?だ䶮")));
  EXPECT_EQ(t.Reading, U16("お?だ?"));
  EXPECT_EQ(fake.calls.back(), "DefaultCursor");  // the reading runs inside the cursor guard
}

TEST(TranslateTextTest, ReplacementsOfTheRoundTripMarkTheReading) {
  FakeTextServices fake;
  Script(fake);
  fake.reading = [](const std::u16string&, bool, NamePart) { return U16("お䶮"); };
  TJISTranslate t;
  TranslateText(fake, U16("织田"), true, true, false, t);
  EXPECT_EQ(t.Reading, u"お?");
  EXPECT_TRUE(t.ReadingHasUnmapped);
}

TEST(TranslateTextTest, RandomReadingIsKatakanaAndNeverMarked) {
  FakeTextServices fake;
  TJISTranslate t = Earlier();
  TranslateText(fake, u"ab", true, true, /*random_reading=*/true, t);
  EXPECT_EQ(fake.Count("GetReading"), 0);
  ASSERT_FALSE(t.Reading.empty());
  for (char16_t unit : t.Reading) {
    EXPECT_GE(unit, 0x30A1);
    EXPECT_LE(unit, 0x30F5);
  }
  EXPECT_EQ(t.JISReading, fake.Encode(t.Reading));
  EXPECT_FALSE(t.ReadingHasUnmapped);
}

// A failure ends the call where it happens: the fields assigned before keep their new values,
// the others what they held, and the cursor goes back to the default.
TEST(TranslateTextTest, FailureMidwayKeepsWhatWasAssignedBefore) {
  const struct {
    const char* operation;
    int nth;
    const char* source;
    const char* text;  // Text afterwards ("old" = kept)
    const char* reading;
    bool has_unmapped;
  } cases[] = {
      {"MapToTraditional", 1, "织田", "old", "oldr", false},
      {"CreateCharsetConverter", 1, "织田", "old", "oldr", false},
      {"ConvertUnit", 2, "织田", "old", "oldr", false},
      {"SJISToWide", 1, "织田", "old", "oldr", false},  // decoding the first attempt
      // The second attempt fails: the first attempt's result stays, still marked.
      {"ConvertUnit", 3, "后藤", "?藤", "oldr", true},
      {"CreateCharsetConverter", 2, "后藤", "?藤", "oldr", true},
      {"GetReading", 1, "织田", "織田", "oldr", false},
      // The reading is assigned before its conversion to Shift-JIS fails.
      {"WideToSJIS", 1, "织田", "織田", "よみ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.nth) + " " + c.source);
    FakeTextServices fake;
    Script(fake);
    fake.FailAt(c.operation, c.nth, u"it broke");
    TJISTranslate t = Earlier();
    try {
      TranslateText(fake, U16(c.source), true, true, false, t);
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.wide(), u"it broke");
    }
    EXPECT_EQ(t.Text, U16(c.text));
    EXPECT_EQ(t.JISText, std::string(c.text) == "old" ? "old" : fake.Encode(t.Text));
    EXPECT_EQ(t.Reading, U16(c.reading));
    EXPECT_EQ(t.JISReading, "oldr");
    EXPECT_EQ(t.HasUnmapped, c.has_unmapped);
    EXPECT_EQ(fake.calls.back(), "DefaultCursor");
    // Every converter made is released; a failed creation made none.
    const int made = fake.Count("CreateCharsetConverter") -
                     (std::string(c.operation) == "CreateCharsetConverter" ? 1 : 0);
    EXPECT_EQ(fake.Count("ReleaseCharsetConverter"), made);
    EXPECT_EQ(fake.Count("Beep"), 0);
  }
}

TEST(TranslateTextTest, AnEmptyReadingFailsWithTheSystemError) {
  FakeTextServices fake;
  fake.reading = [](const std::u16string&, bool, NamePart) { return std::u16string(); };
  TJISTranslate t = Earlier();
  try {
    TranslateText(fake, u"ab", true, true, false, t);
    ADD_FAILURE() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.wide(), FakeTextServices::InvalidParameter().wide());
  }
  EXPECT_EQ(t.Text, u"ab");
  EXPECT_EQ(t.Reading, u"");
  EXPECT_EQ(t.JISReading, "oldr");
}

TEST(ConvertToJisTest, EmptyTextCreatesNoConverter) {
  FakeTextServices fake;
  auto result = ConvertToJIS(fake, u"");
  EXPECT_EQ(result.first, "");
  EXPECT_EQ(result.second, u"");
  EXPECT_TRUE(fake.calls.empty());
}

TEST(HasUnmappedCharTest, OnlyTheAsciiQuestionMarkCounts) {
  EXPECT_FALSE(HasUnmappedChar(u""));
  EXPECT_FALSE(HasUnmappedChar(u"\xFF1F\xFE56\x00BF"));  // full-width, small, inverted
  EXPECT_TRUE(HasUnmappedChar(u"?"));
  EXPECT_TRUE(HasUnmappedChar(u"ab?"));
}

}  // namespace
}  // namespace zuvikan
