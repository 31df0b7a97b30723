// The warm-up ahead of the first convert: the command's conversion and reading work, with
// nothing the player could see or the command could miss.
#include "core/convert_warm_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/fake_text_services.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// A name reader that records what it is asked, and fails on purpose when told.
class AskedLookup : public NameLookup {
 public:
  std::vector<std::u16string> asked;
  bool fail = false;
  ReadingCandidates Candidates(const std::u16string& text, NamePart) override {
    asked.push_back(text);
    if (fail) throw AppError::Wide(u"reader failure");
    return {{U16("よみ"), ReadingOrigin::kComposed, 0.0}};
  }
  std::u16string BestReading(const std::u16string& text, NamePart part) override {
    return Candidates(text, part).front().reading;
  }
  std::u16string OnReading(const std::u16string&) override { return U16("おん"); }
  bool IsChineseFamilyName(const std::u16string&) override { return false; }
};

// The warm-up must load what the command loads (a converter, the reader's data) and leave
// alone what the player sees: the cursor, the beep, and the reading source of the form, whose
// input method records its calls.
TEST(ConvertWarmUpTest, ConvertsAndReadsBothNamesWithoutCursorBeepOrReadingSource) {
  FakeTextServices services;
  services.traditional = {{u'织', u'織'}, {u'长', u'長'}};
  services.no_form = {u'甲'};  // a loss the command would beep for
  AskedLookup reader;
  WarmUpConvert(services, reader, nullptr, U16("织田"), U16("信长甲"), GeneralSettings());

  EXPECT_GT(services.Count("CreateCharsetConverter"), 0);
  EXPECT_EQ(services.Count("ReleaseCharsetConverter"), services.Count("CreateCharsetConverter"));
  EXPECT_GT(services.Count("WideToSJIS"), 0);
  for (const char* untouched : {"BusyCursor", "DefaultCursor", "Beep", "GetReading"}) {
    EXPECT_EQ(services.Count(untouched), 0) << untouched;
  }
  // Each part is read as it converts.
  auto asked = [&](const char* text) {
    return std::find(reader.asked.begin(), reader.asked.end(), U16(text)) != reader.asked.end();
  };
  EXPECT_TRUE(asked("織田"));
  EXPECT_TRUE(asked("信長?"));
}

// A failing service or reader ends the warm-up quietly (noexcept: a leak would end the
// program) and releases every converter it made.
TEST(ConvertWarmUpTest, AFailureEndsItQuietly) {
  for (const char* operation :
       {"MapToTraditional", "CreateCharsetConverter", "ConvertUnit", "SJISToWide", "WideToSJIS"}) {
    for (int nth : {1, 2, 3}) {
      SCOPED_TRACE(std::string(operation) + " #" + std::to_string(nth));
      FakeTextServices services;
      services.FailAt(operation, nth);
      AskedLookup reader;
      WarmUpConvert(services, reader, nullptr, U16("织田"), U16("信长"), GeneralSettings());
      // A creation that failed made no converter.
      const int creates = services.Count("CreateCharsetConverter");
      const bool creation_failed =
          std::string(operation) == "CreateCharsetConverter" && creates >= nth;
      EXPECT_EQ(services.Count("ReleaseCharsetConverter"), creates - (creation_failed ? 1 : 0));
    }
  }
  FakeTextServices services;
  AskedLookup reader;
  reader.fail = true;
  WarmUpConvert(services, reader, nullptr, U16("织田"), U16("信长"), GeneralSettings());
  EXPECT_FALSE(reader.asked.empty());
}

// Empty boxes (the tool's start) leave the reader's data unloaded unless the warm-up reads a
// general of its own.
TEST(ConvertWarmUpTest, EmptyBoxesWarmOnAStandInGeneral) {
  FakeTextServices services;
  AskedLookup reader;
  WarmUpConvert(services, reader, nullptr, u"", u"", GeneralSettings());
  EXPECT_GE(reader.asked.size(), 2u);
  for (const std::u16string& text : reader.asked) EXPECT_FALSE(text.empty());
  EXPECT_GT(services.Count("CreateCharsetConverter"), 0);
}

// Records the texts the conversion maps, to see which steps the warm-up walked.
class MappedTexts : public FakeTextServices {
 public:
  std::vector<std::u16string> mapped;
  std::u16string MapToTraditional(const std::u16string& text) override {
    mapped.push_back(text);
    return FakeTextServices::MapToTraditional(text);
  }
};

// With phrases on, the first biography's convert would meet the phrase path cold: the warm-up
// converts a biography through it; with phrases off it converts the names alone.
TEST(ConvertWarmUpTest, PhrasesWarmABiography) {
  const PhraseEntry entries[] = {{u"皇后", u"皇后"}};
  const PhraseTables tables{entries, {}};
  for (bool phrases : {false, true}) {
    SCOPED_TRACE(phrases);
    MappedTexts services;
    AskedLookup reader;
    GeneralSettings settings;
    settings.options.Phrases = phrases;
    settings.options.PhraseData = &tables;
    WarmUpConvert(services, reader, nullptr, U16("织田"), U16("信长"), settings);
    const bool biography =
        std::any_of(services.mapped.begin(), services.mapped.end(),
                    [](const std::u16string& text) { return text.find(u"皇后") != text.npos; });
    EXPECT_EQ(biography, phrases);
    EXPECT_EQ(services.Count("Beep"), 0);
  }
}

}  // namespace
}  // namespace zuvikan
