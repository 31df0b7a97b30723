// The reading step of TranslateText: where the reading comes from, its flag and its round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/fake_text_services.h"
#include "core/jis_translate.h"
#include "core/kana_pool.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

std::vector<std::string> From(const std::vector<std::string>& calls, const std::string& first) {
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == first) return {calls.begin() + static_cast<long>(i), calls.end()};
  }
  return {};
}

TEST(ReadingStepTest, ReadsTheConvertedTextThenRoundTripsTheReading) {
  const struct {
    bool hiragana;
    NamePart part;
  } cases[] = {{true, NamePart::kGiven}, {false, NamePart::kFamily}};
  for (const auto& c : cases) {
    FakeTextServices services;
    services.traditional = {{u'\x9A6C', u'\x99AC'}};  // 马 -> 馬
    bool asked_katakana = c.hiragana;
    NamePart asked_part = NamePart::kUnknown;
    services.reading = [&](const std::u16string&, bool katakana, NamePart part) {
      asked_katakana = katakana;
      asked_part = part;
      return U16("ばちょう");
    };
    TJISTranslate t;
    TranslateText(services, U16("马超"), true, c.hiragana, false, t, c.part);
    // The reading is asked of the converted text, never of the text as typed, and the round
    // trip comes after it, inside the busy cursor.
    ASSERT_EQ(services.reading_requests, std::vector<std::u16string>{U16("馬超")});
    EXPECT_EQ(asked_katakana, !c.hiragana);
    EXPECT_EQ(asked_part, c.part);
    EXPECT_EQ(
        From(services.calls, "GetReading"),
        (std::vector<std::string>{"GetReading", "WideToSJIS", "SJISToWide", "DefaultCursor"}));
    EXPECT_EQ(t.Reading, U16("ばちょう"));
    EXPECT_EQ(t.JISReading, services.Encode(U16("ばちょう")));
    EXPECT_FALSE(t.ReadingHasUnmapped);
  }
}

// The flag tells what the reading source returned; what the round trip replaces does not
// count.
TEST(ReadingStepTest, FlagIsTakenBeforeTheRoundTrip) {
  const struct {
    const char* returned;
    const char* reading;
    bool flag;
  } cases[] = {
      {"や?す", "や?す", true},  // the source's own marker
      {"?", "?", true},
      {"ゔぁ", "?ぁ", false},       // replaced only by the round trip
      {"やす？", "やす？", false},  // a full-width question mark is no marker
  };
  for (const auto& c : cases) {
    FakeTextServices services;
    services.no_form = {u'\x3094'};  // ゔ
    services.reading = [&](const std::u16string&, bool, NamePart) { return U16(c.returned); };
    TJISTranslate t;
    t.ReadingHasUnmapped = !c.flag;
    TranslateText(services, U16("康"), true, true, false, t);
    EXPECT_EQ(t.Reading, U16(c.reading)) << c.returned;
    EXPECT_EQ(t.JISReading, services.Encode(U16(c.returned))) << c.returned;
    EXPECT_EQ(t.ReadingHasUnmapped, c.flag) << c.returned;
  }
}

TEST(ReadingStepTest, RandomReadingNeverAsksTheSourceAndNeverFlags) {
  InitKanaPool(5);
  FakeTextServices services;
  TJISTranslate t;
  t.ReadingHasUnmapped = true;
  TranslateText(services, U16("诸葛亮"), true, true, /*random=*/true, t);
  EXPECT_EQ(services.Count("GetReading"), 0);
  EXPECT_FALSE(t.ReadingHasUnmapped);
  ASSERT_GE(t.Reading.size(), 2u);
  ASSERT_LE(t.Reading.size(), 5u);
  for (char16_t c : t.Reading) EXPECT_TRUE(c >= 0x30A1 && c <= 0x30F5);
  EXPECT_EQ(t.JISReading, services.Encode(t.Reading));
}

TEST(ReadingStepTest, NoReadingWantedKeepsThePreviousReading) {
  FakeTextServices services;
  TJISTranslate t;
  t.JISReading = "old";
  t.Reading = u"old";
  TranslateText(services, U16("天下"), false, true, false, t);
  EXPECT_EQ(services.Count("GetReading"), 0);
  EXPECT_EQ(t.JISReading, "old");
  EXPECT_EQ(t.Reading, u"old");
  EXPECT_EQ(t.Text, U16("天下"));
}

// A failed reading leaves the record as far as it got, with the previous byte form beside the
// new kanji text: an empty reading is stored as it came and the round trip raises on it; an
// error of the reading source leaves the reading as it was.
TEST(ReadingStepTest, FailuresKeepTheRecordAsFarAsItGot) {
  const struct {
    bool empty_reading;
    std::u16string message;
    std::u16string reading;
  } cases[] = {
      {true, FakeTextServices::InvalidParameter().wide(), u""},
      {false, u"convert to hirahana/katakana failed", u"previous"},
  };
  for (const auto& c : cases) {
    FakeTextServices services;
    if (c.empty_reading) {
      services.reading = [](const std::u16string&, bool, NamePart) { return std::u16string(); };
    } else {
      services.FailAt("GetReading", 1, c.message);
    }
    TJISTranslate t;
    t.JISReading = "previous";
    t.Reading = u"previous";
    std::u16string message = u"(no error)";
    try {
      TranslateText(services, U16("信长"), true, true, false, t);
    } catch (const AppError& e) {
      message = e.wide();
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(t.Text, U16("信长"));
    EXPECT_EQ(t.JISText, services.Encode(U16("信长")));
    EXPECT_EQ(t.Reading, c.reading);
    EXPECT_EQ(t.JISReading, "previous");
    EXPECT_EQ(services.calls.back(), "DefaultCursor");
  }
}

}  // namespace
}  // namespace zuvikan
