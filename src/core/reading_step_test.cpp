// The reading step: where a reading comes from, the player's table under the conversion
// options, the names converted ahead, and TranslateText's flag and round trip of the reading.
#include "core/reading_step.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "builtin/name_lookup.h"
#include "builtin/proper_names.h"
#include "builtin/variant_data.h"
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

// The flag tells whether the reading the game gets holds "?": the source's own marker, and a
// kana that the round trip through Shift-JIS loses.
TEST(ReadingStepTest, FlagIsTakenAfterTheRoundTrip) {
  const struct {
    const char* returned;
    const char* reading;
    bool flag;
  } cases[] = {
      {"や?す", "や?す", true},  // the source's own marker
      {"?", "?", true},
      {"ゖや", "?や", true},        // replaced by the round trip
      {"やす？", "やす？", false},  // a full-width question mark is no marker
  };
  for (const auto& c : cases) {
    FakeTextServices services;
    services.no_form = {u'\x3096'};  // small ke
    services.reading = [&](const std::u16string&, bool, NamePart) { return U16(c.returned); };
    TJISTranslate t;
    t.ReadingHasUnmapped = !c.flag;
    TranslateText(services, U16("康"), true, true, false, t);
    EXPECT_EQ(t.Reading, U16(c.reading)) << c.returned;
    EXPECT_EQ(t.JISReading, services.Encode(U16(c.returned))) << c.returned;
    EXPECT_EQ(t.ReadingHasUnmapped, c.flag) << c.returned;
  }
}

// Through the built-in code page 932 codec, as the native build converts: the kana that
// Shift-JIS lacks come back as "?" and show red, except ゔ, which goes out as ヴ.
TEST(ReadingStepTest, KanaThatShiftJisLacksMarkTheReading) {
  const struct {
    const char* returned;
    const char* reading;
    bool flag;
  } cases[] = {
      {"きっかわ", "きっかわ", false},
      {"ゕゖ", "??", true},
      {"ヷヸ", "??", true},
      {"ヹヺ", "??", true},
      {"ゔぁ", "ヴぁ", false},
      {"ヴァヵヶ", "ヴァヵヶ", false},
  };
  for (const auto& c : cases) {
    BuiltinTextServices services(
        [&](const std::u16string&, bool, NamePart) { return U16(c.returned); });
    TJISTranslate t;
    TranslateText(services, U16("吉川"), true, true, false, t, NamePart::kFamily);
    EXPECT_EQ(Utf16ToUtf8(t.Reading), c.reading) << c.returned;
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

// An input method scripted per test: a reading, missing, or failing once open.
class ScriptedInputMethod : public InputMethod {
 public:
  enum class State { kReads, kMissing, kFails, kEmpty } state = State::kMissing;
  int calls = 0;
  std::u16string Reverse(const std::u16string&, bool katakana) override {
    ++calls;
    if (state == State::kMissing) throw InputMethodMissing{AppError::Wide(u"OLE error 800401F3")};
    if (state == State::kFails) throw AppError::Wide(u"convert to hirahana/katakana failed");
    if (state == State::kEmpty) return u"";
    return katakana ? U16("イメ") : U16("いめ");
  }
};

TEST(ReadFromSourceTest, EachSourceAndWhatTheInputMethodDoes) {
  using State = ScriptedInputMethod::State;
  const struct {
    ReadingSource source;
    State state;
    const char* reading;  // or the error's message
    bool from_input_method;
    int asked;  // calls to the input method
  } cases[] = {
      {ReadingSource::kIme, State::kReads, "イメ", true, 1},
      {ReadingSource::kIme, State::kMissing, "OLE error 800401F3", false, 1},
      {ReadingSource::kIme, State::kFails, "convert to hirahana/katakana failed", false, 1},
      {ReadingSource::kAuto, State::kReads, "イメ", true, 1},
      // Missing (not registered, not created or not opened): the name reader stands in.
      {ReadingSource::kAuto, State::kMissing, "オダ", false, 1},
      // Once open, its errors are reported as with the input method chosen outright.
      {ReadingSource::kAuto, State::kFails, "convert to hirahana/katakana failed", false, 1},
      {ReadingSource::kBuiltin, State::kReads, "オダ", false, 0},
      {ReadingSource::kBuiltin, State::kFails, "オダ", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.source)) + " " +
                 std::to_string(static_cast<int>(c.state)));
    ScriptedInputMethod input_method;
    input_method.state = c.state;
    BuiltInNameLookup reader;
    std::u16string got;
    bool from_input_method = false;
    try {
      SourcedReading r =
          ReadFromSource(c.source, input_method, reader, U16("織田"), true, NamePart::kFamily);
      got = r.reading;
      from_input_method = r.from_input_method;
    } catch (const AppError& e) {
      got = e.wide();
    }
    EXPECT_EQ(Utf16ToUtf8(got), c.reading);
    EXPECT_EQ(from_input_method, c.from_input_method);
    EXPECT_EQ(input_method.calls, c.asked);
  }
}

// The convert command as the program runs it, on the built-in services: StartNames with the
// configuration's options, then TranslateText for both parts.
struct Command {
  ScriptedInputMethod input_method;
  BuiltInNameLookup reader;
  ReadingStep step{input_method, reader};
  BuiltinTextServices services{[this](const std::u16string& text, bool katakana, NamePart part) {
    return step.Read(text, katakana, part);
  }};
  BuiltinVariantData variants;
  TJISTranslate family, given;

  void Run(const std::vector<OwnReading>& own, const char* family_input, const char* given_input,
           TranslateOptions options) {
    options.Variants = &variants;
    step.StartNames(services, own, U16(family_input), U16(given_input), options);
    // Each part knows the other as typed, as the convert command passes it.
    TranslateOptions family_options = options, given_options = options;
    family_options.OtherNamePart = U16(given_input);
    given_options.OtherNamePart = U16(family_input);
    TranslateText(services, U16(family_input), true, true, false, family, NamePart::kFamily,
                  family_options);
    TranslateText(services, U16(given_input), true, true, false, given, NamePart::kGiven,
                  given_options);
  }
};

// An empty reading from the input method chosen outright is not made up by the name reader: the
// convert fails on it as on the input method's other failures. The automatic choice still falls
// back.
TEST(ReadingStepTest, AnEmptyReadingOfTheInputMethodChosenOutrightFails) {
  const struct {
    ReadingSource source;
    const char* reading;  // empty: the convert raises
  } cases[] = {{ReadingSource::kIme, ""}, {ReadingSource::kAuto, "おだ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    Command command;
    command.input_method.state = ScriptedInputMethod::State::kEmpty;
    command.step.SetSource(c.source);
    if (*c.reading == '\0') {
      EXPECT_THROW(command.Run({}, "织田", "信长", TranslateOptions()), AppError);
      EXPECT_TRUE(command.step.Candidates(NamePart::kFamily).empty());
    } else {
      command.Run({}, "织田", "信长", TranslateOptions());
      EXPECT_EQ(Utf16ToUtf8(command.family.Reading), c.reading);
    }
    EXPECT_GE(command.input_method.calls, 1);
  }
}

// The player's table is keyed by the text the command shows, whatever the options did to it:
// a second conversion for the keys once ignored the options, so the rescued 吴 (呉) and the
// Japanese form of 国分 missed their lines.
TEST(ReadingStepTest, PlayersReadingsMatchTheNameUnderEveryOption) {
  const struct {
    const char* kanji;
    const char* kana;
    bool rescue, forms, names;
    const char* family_input;
    const char* given_input;
    NamePart part;     // the part the line reads
    const char* text;  // that part's converted text
    const char* reading;
  } cases[] = {
      {"吴", "くれ", true, false, false, "吴", "", NamePart::kFamily, "呉", "くれ"},
      {"吴", "くれ", true, true, false, "吴", "", NamePart::kFamily, "呉", "くれ"},
      {"国分", "こくぶんじ", false, true, false, "国分", "", NamePart::kFamily, "国分",
       "こくぶんじ"},
      {"國分", "こくぶんじ", false, true, false, "国分", "", NamePart::kFamily, "国分",
       "こくぶんじ"},
      {"国分", "こくぶんじ", false, false, false, "国分", "", NamePart::kFamily, "國分",
       "こくぶんじ"},
      {"吉川", "キッカワ", false, false, false, "吉川", "元春", NamePart::kFamily, "吉川",
       "きっかわ"},
      {"吉川", "きっかわ", true, true, false, "吉川", "元春", NamePart::kFamily, "吉川",
       "きっかわ"},
      {"刘", "りう", false, false, false, "刘", "备", NamePart::kFamily, "劉", "りう"},
      {"备", "そなう", true, true, false, "刘", "备", NamePart::kGiven, "備", "そなう"},
      // The full name is attested as 龍造寺 隆信, where the Japanese form alone is 竜.
      {"龙造寺", "たつぞうじ", false, true, true, "龙造寺", "隆信", NamePart::kFamily, "龍造寺",
       "たつぞうじ"},
      {"龙造寺", "たつぞうじ", false, true, false, "龙造寺", "隆信", NamePart::kFamily, "竜造寺",
       "たつぞうじ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kanji) + (c.rescue ? " rescue" : "") + (c.forms ? " forms" : "") +
                 (c.names ? " names" : ""));
    Command command;
    TranslateOptions options;
    options.VariantRescue = c.rescue;
    options.JapaneseForms = c.forms;
    options.NameForms = c.names;
    if (c.names) options.Names = &ProperNames::BuiltIn();
    command.Run({{U16(c.kanji), U16(c.kana)}}, c.family_input, c.given_input, options);
    const TJISTranslate& record = c.part == NamePart::kFamily ? command.family : command.given;
    EXPECT_EQ(Utf16ToUtf8(record.Text), c.text);
    EXPECT_EQ(Utf16ToUtf8(record.Reading), c.reading);
    const ReadingCandidates& candidates = command.step.Candidates(c.part);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front().origin, ReadingOrigin::kPlayerTable);
  }
}

// Blanks around a name part were converted and typed ("織田 ", "おだ "): each part is trimmed
// of spaces, tabs and full-width spaces before it converts, also as the other part of a full
// name and when converted ahead; the biography keeps its own.
TEST(ReadingStepTest, BlanksAroundANamePartAreNotConverted) {
  const struct {
    const char* family_input;
    const char* given_input;
    bool names;
    const char* family_text;
    const char* given_text;
  } cases[] = {
      {"织田 ", "信长", false, "織田", "信長"},
      {"\t 织田", "　信长　", false, "織田", "信長"},
      {"   ", " 信长", false, "", "信長"},
      // Attested as a full name only once the other part loses its blanks.
      {"龙造寺　", "隆信 ", true, "龍造寺", "隆信"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.family_input + "][" + c.given_input + "]");
    TranslateOptions options;
    options.JapaneseForms = true;
    options.NameForms = c.names;
    if (c.names) options.Names = &ProperNames::BuiltIn();
    Command command;
    command.Run({}, c.family_input, c.given_input, options);
    EXPECT_EQ(Utf16ToUtf8(command.family.Text), c.family_text);
    EXPECT_EQ(Utf16ToUtf8(command.given.Text), c.given_text);
    for (const std::u16string& reading : {command.family.Reading, command.given.Reading}) {
      EXPECT_EQ(reading.find_first_of(u" \t\u3000"), std::u16string::npos) << Utf16ToUtf8(reading);
    }
    EXPECT_EQ(command.family.Reading.empty(), *c.family_text == '\0');
    options.Variants = &command.variants;
    options.OtherNamePart = U16(c.given_input);
    EXPECT_EQ(Utf16ToUtf8(
                  ConvertedName(command.services, U16(c.family_input), NamePart::kFamily, options)),
              c.family_text);
  }
  Command command;
  TJISTranslate biography;
  TranslateText(command.services, U16(" 字 孟德 "), false, true, false, biography,
                NamePart::kUnknown);
  EXPECT_EQ(Utf16ToUtf8(biography.Text), " 字 孟德 ");
}

// A name reader that knows 林 and the given name 羽政 only, recording what it is asked.
class RecordingLookup : public NameLookup {
 public:
  std::vector<std::u16string> given_asked;
  ReadingCandidates Candidates(const std::u16string& text, NamePart part) override {
    if (part == NamePart::kGiven) given_asked.push_back(text);
    if (text == U16("林")) return {{U16("はやし"), ReadingOrigin::kNameDictionary, 0.0}};
    if (text == U16("羽政")) return {{U16("はまさ"), ReadingOrigin::kNameDictionary, 0.0}};
    return {{U16("よみ"), ReadingOrigin::kComposed, 0.0}};
  }
  std::u16string BestReading(const std::u16string& text, NamePart part) override {
    return Candidates(text, part).front().reading;
  }
  std::u16string OnReading(const std::u16string& text) override {
    return text == U16("林") ? U16("りん") : U16("おん");
  }
  bool IsChineseFamilyName(const std::u16string& text) override { return text == U16("林"); }
};

// 甲 has no form and rescues to 羽; 乙 has one and its Japanese form is 羽.
class ScriptedVariants : public VariantData {
 public:
  std::u32string JapaneseForms(char32_t c) const override { return c == U'乙' ? U"羽" : U""; }
  std::u32string FurtherVariants(char32_t c) const override { return c == U'甲' ? U"羽" : U""; }
};

// The family name is read before the given name, knowing it only as converted ahead: that
// conversion must be the command's, options and all, or 林 reads as Chinese beside a given
// name the dictionary would know.
TEST(ReadingStepTest, TheOtherPartIsConvertedAheadWithTheOptions) {
  const struct {
    const char* given;
    bool rescue, forms;
    const char* ahead;  // the given name the family's reading was chosen with
    const char* family_reading;
  } cases[] = {
      {"甲政", true, false, "羽政", "はやし"},
      {"甲政", false, false, "?政", "りん"},
      {"乙政", false, true, "羽政", "はやし"},
      {"乙政", false, false, "乙政", "りん"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    FakeTextServices services;
    services.no_form = {u'甲'};
    ScriptedInputMethod input_method;
    RecordingLookup reader;
    ReadingStep step(input_method, reader);
    ScriptedVariants variants;
    TranslateOptions options;
    options.VariantRescue = c.rescue;
    options.JapaneseForms = c.forms;
    options.Variants = &variants;
    step.StartNames(services, {}, U16("林"), U16(c.given), options);
    EXPECT_EQ(Utf16ToUtf8(step.Read(U16("林"), false, NamePart::kFamily)), c.family_reading);
    ASSERT_FALSE(reader.given_asked.empty());
    EXPECT_EQ(Utf16ToUtf8(reader.given_asked.back()), c.ahead);
    EXPECT_EQ(services.Count("Beep"), 0);  // converting ahead is silent
  }
}

// A failing service while converting ahead leaves the command to report it at its turn: the
// table keeps the kanji as written and each part stands in as typed.
TEST(ReadingStepTest, ConvertingAheadThatFailsFallsBackToTheTextAsTyped) {
  for (const char* failing : {"MapToTraditional", "CreateCharsetConverter", "SJISToWide"}) {
    SCOPED_TRACE(failing);
    FakeTextServices services;
    services.FailAt(failing, 1);
    ScriptedInputMethod input_method;
    RecordingLookup reader;
    ReadingStep step(input_method, reader);
    step.StartNames(services, {{U16("林"), U16("ハヤシ")}}, U16("林"), U16("羽政"),
                    TranslateOptions());
    const std::u16string reading = step.Read(U16("林"), true, NamePart::kFamily);
    EXPECT_EQ(Utf16ToUtf8(reading), "ハヤシ");
    EXPECT_EQ(step.Candidates(NamePart::kFamily).front().origin, ReadingOrigin::kPlayerTable);
    EXPECT_EQ(Utf16ToUtf8(reader.given_asked.back()), "羽政");
  }
}

// The candidates of the last command only; a new command forgets them, and a text of no part
// is read by its source alone.
TEST(ReadingStepTest, CandidatesBelongToTheirPartAndCommand) {
  FakeTextServices services;
  ScriptedInputMethod input_method;
  input_method.state = ScriptedInputMethod::State::kReads;
  RecordingLookup reader;
  ReadingStep step(input_method, reader);
  step.StartNames(services, {}, U16("林"), U16("羽政"), TranslateOptions());
  EXPECT_EQ(Utf16ToUtf8(step.Read(U16("林"), false, NamePart::kFamily)), "いめ");
  const ReadingCandidates& family = step.Candidates(NamePart::kFamily);
  ASSERT_EQ(family.size(), 3u);
  EXPECT_EQ(family[0].origin, ReadingOrigin::kInputMethod);
  EXPECT_EQ(Utf16ToUtf8(family[1].reading), "はやし");
  EXPECT_TRUE(step.Candidates(NamePart::kGiven).empty());
  EXPECT_EQ(Utf16ToUtf8(step.Read(U16("本文"), false, NamePart::kUnknown)), "いめ");
  EXPECT_TRUE(step.Candidates(NamePart::kUnknown).empty());
  step.SetSource(ReadingSource::kBuiltin);
  EXPECT_EQ(Utf16ToUtf8(step.Read(U16("羽政"), false, NamePart::kGiven)), "はまさ");
  EXPECT_EQ(input_method.calls, 2);
  step.StartNames(services, {}, U16("林"), U16("羽政"), TranslateOptions());
  EXPECT_TRUE(step.Candidates(NamePart::kFamily).empty());
  EXPECT_TRUE(step.Candidates(NamePart::kGiven).empty());
}

}  // namespace
}  // namespace zuvikan
