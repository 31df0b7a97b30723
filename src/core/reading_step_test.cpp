// The reading step of TranslateText: where the reading comes from, its flag and its round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/jis_translate.h"
#include "core/kana_pool.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Code page 932 stands in as UTF-8 bytes, with a few characters that it "cannot hold" (they
// become "?", as the system conversion does); records every call in order.
class FakeServices : public TextServices {
 public:
  std::u16string MapToTraditional(const std::u16string& text) override {
    std::u16string out = text;
    for (char16_t& c : out) {
      if (c == u'\x9A6C') c = u'\x99AC';  // 马 -> 馬
    }
    return out;
  }
  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override {
    struct Unit : CharsetConverter {
      std::string ConvertUnit(char16_t unit) override { return Encode(std::u16string(1, unit)); }
    };
    return std::make_unique<Unit>();
  }
  std::string WideToSJIS(const std::u16string& text) override {
    log.push_back("WideToSJIS " + Utf16ToUtf8(text));
    if (text.empty()) throw AppError::Wide(u"System Error.  Code: 87.");
    return Encode(text);
  }
  std::u16string SJISToWide(const std::string& bytes) override {
    log.push_back("SJISToWide " + bytes);
    if (bytes.empty()) throw AppError::Wide(u"System Error.  Code: 87.");
    return Utf8ToUtf16(bytes);
  }
  std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) override {
    log.push_back("GetReading " + Utf16ToUtf8(text) + (katakana ? " kata" : " hira") +
                  " part" + std::to_string(static_cast<int>(part)));
    if (fail_reading) throw AppError::Wide(u"convert to hirahana/katakana failed");
    return reading;
  }
  void Beep() override {}
  void SetBusyCursor(bool busy) override { log.push_back(busy ? "busy" : "idle"); }

  static std::string Encode(const std::u16string& text) {
    std::u16string mapped = text;
    for (char16_t& c : mapped) {
      if (c == u'\x3094' || c == u'\x00E9') c = u'?';  // ゔ and é have no form here
    }
    return Utf16ToUtf8(mapped);
  }

  std::u16string reading;
  bool fail_reading = false;
  std::vector<std::string> log;
};

std::vector<std::string> After(const std::vector<std::string>& log, const std::string& prefix) {
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) return {log.begin() + static_cast<long>(i), log.end()};
  }
  return {};
}

TEST(ReadingStepTest, ReadsTheConvertedTextThenRoundTripsTheReading) {
  FakeServices services;
  services.reading = U16("ばちょう");
  TJISTranslate t;
  TranslateText(services, U16("马超"), true, /*hiragana=*/true, false, t, NamePart::kGiven);
  // The reading is asked of the converted text, never of the text as typed, and the round
  // trip comes after it, inside the busy cursor.
  EXPECT_EQ(After(services.log, "GetReading"),
            (std::vector<std::string>{"GetReading 馬超 hira part2", "WideToSJIS ばちょう",
                                      "SJISToWide ばちょう", "idle"}));
  EXPECT_EQ(t.Reading, U16("ばちょう"));
  EXPECT_EQ(t.JISReading, "ばちょう");
  EXPECT_FALSE(t.ReadingHasUnmapped);

  services.log.clear();
  TranslateText(services, U16("马超"), true, /*hiragana=*/false, false, t, NamePart::kFamily);
  EXPECT_EQ(After(services.log, "GetReading").front(), "GetReading 馬超 kata part1");
}

// The flag tells what the reading source returned; what the round trip replaces does not
// count.
TEST(ReadingStepTest, FlagIsTakenBeforeTheRoundTrip) {
  const struct {
    const char* returned;
    const char* reading;
    bool flag;
  } cases[] = {
      {"や?す", "や?す", true},   // the source's own marker
      {"?", "?", true},
      {"ゔぁ", "?ぁ", false},     // replaced only by the round trip
      {"やす？", "やす？", false},  // a full-width question mark is no marker
  };
  for (const auto& c : cases) {
    FakeServices services;
    services.reading = U16(c.returned);
    TJISTranslate t;
    t.ReadingHasUnmapped = !c.flag;
    TranslateText(services, U16("康"), true, true, false, t);
    EXPECT_EQ(t.Reading, U16(c.reading)) << c.returned;
    EXPECT_EQ(t.JISReading, FakeServices::Encode(U16(c.returned))) << c.returned;
    EXPECT_EQ(t.ReadingHasUnmapped, c.flag) << c.returned;
  }
}

TEST(ReadingStepTest, RandomReadingNeverAsksTheSourceAndNeverFlags) {
  InitKanaPool(5);
  FakeServices services;
  services.fail_reading = true;  // would raise if it were asked
  TJISTranslate t;
  t.ReadingHasUnmapped = true;
  TranslateText(services, U16("诸葛亮"), true, true, /*random=*/true, t);
  EXPECT_TRUE(After(services.log, "GetReading").empty());
  EXPECT_FALSE(t.ReadingHasUnmapped);
  ASSERT_GE(t.Reading.size(), 2u);
  ASSERT_LE(t.Reading.size(), 5u);
  for (char16_t c : t.Reading) EXPECT_TRUE(c >= 0x30A1 && c <= 0x30F5);
  EXPECT_EQ(t.JISReading, Utf16ToUtf8(t.Reading));
}

TEST(ReadingStepTest, NoReadingWantedKeepsThePreviousReading) {
  FakeServices services;
  TJISTranslate t;
  t.JISReading = "old";
  t.Reading = u"old";
  TranslateText(services, U16("天下"), false, true, false, t);
  EXPECT_TRUE(After(services.log, "GetReading").empty());
  EXPECT_EQ(t.JISReading, "old");
  EXPECT_EQ(t.Reading, u"old");
  EXPECT_EQ(t.Text, U16("天下"));
}

// An empty reading is stored as it came; the round trip then raises on it, and the record
// keeps the previous byte form beside the new kanji text.
TEST(ReadingStepTest, EmptyReadingFailsInTheRoundTrip) {
  FakeServices services;
  services.reading = u"";
  TJISTranslate t;
  t.JISReading = "previous";
  t.Reading = u"previous";
  EXPECT_THROW(TranslateText(services, U16("信长"), true, true, false, t), AppError);
  EXPECT_EQ(t.Text, U16("信长"));
  EXPECT_EQ(t.JISText, "信长");
  EXPECT_EQ(t.Reading, u"");
  EXPECT_EQ(t.JISReading, "previous");
  EXPECT_EQ(services.log.back(), "idle");
}

TEST(ReadingStepTest, SourceErrorLeavesTheReadingUntouched) {
  FakeServices services;
  services.fail_reading = true;
  TJISTranslate t;
  t.JISReading = "previous";
  t.Reading = u"previous";
  try {
    TranslateText(services, U16("信长"), true, true, false, t);
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.wide(), u"convert to hirahana/katakana failed");
  }
  EXPECT_EQ(t.Reading, u"previous");
  EXPECT_EQ(t.JISReading, "previous");
  EXPECT_EQ(t.Text, U16("信长"));
  EXPECT_EQ(services.log.back(), "idle");
}

}  // namespace
}  // namespace zuvikan
