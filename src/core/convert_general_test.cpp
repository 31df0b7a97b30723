// One general converted by one call: the own readings, a failure at any call, and the boxes and
// the roster list agreeing under every option.
#include "core/convert_general.h"

#include <gtest/gtest.h>

#include "builtin/builtin_text_services.h"
#include "builtin/name_lookup.h"
#include "builtin/phrase_table.h"
#include "builtin/proper_name_readings.h"
#include "builtin/proper_names.h"
#include "builtin/variant_data.h"
#include "core/error_tests.h"
#include "core/fake_text_services.h"
#include "core/kana_pool.h"
#include "core/quiet_text_services.h"
#include "core/rescue_display.h"
#include "core/roster_view_cache.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Reads every name "よみ".
class FixedLookup : public NameLookup {
 public:
  ReadingCandidates Candidates(const std::u16string&, NamePart) override {
    return {{u"よみ", ReadingOrigin::kComposed, 0.0}};
  }
  std::u16string BestReading(const std::u16string&, NamePart) override { return u"よみ"; }
  std::u16string OnReading(const std::u16string&) override { return u"おん"; }
  bool IsChineseFamilyName(const std::u16string&) override { return false; }
};

RosterRow General(const char* family, const char* given, const char* biography = "",
                  const char* reading1 = "", const char* reading2 = "") {
  RosterRow row;
  row.family = U16(family);
  row.given = U16(given);
  row.biography = U16(biography);
  row.reading1 = U16(reading1);
  row.reading2 = U16(reading2);
  return row;
}

TEST(ConvertGeneral, RowStateIsTheWorstOfItsResults) {
  EXPECT_EQ(RowStateOf({clWindowText, clWindowText}), RosterRowState::kNormal);
  EXPECT_EQ(RowStateOf({clRescued, clWindowText}), RosterRowState::kRescued);
  EXPECT_EQ(RowStateOf({clRescued, clRed, clWindowText}), RosterRowState::kUnmapped);
  EXPECT_EQ(RowStateColor(RosterRowState::kRescued), clRescued);
  EXPECT_EQ(RowStateColor(RosterRowState::kUnmapped), clRed);
  EXPECT_EQ(RowStateColor(RosterRowState::kFailed), clRed);
  EXPECT_EQ(RowStateColor(RosterRowState::kNormal), clWindowText);
}

// The general's own reading replaces the computed one as the game gets it, in the script the
// player chose, and its "?" makes him red. Own readings once stayed as written while computed
// ones followed the choice.
TEST(ConvertGeneral, OwnReadingsStandAsTheGameGetsThem) {
  FakeTextServices services;
  services.no_form = {u'ゖ'};
  NoInputMethod no_input_method;
  FixedLookup lookup;
  const struct {
    const char* name;
    const char* own_reading;
    bool katakana;
    const char* shown;
    RosterRowState state;
  } cases[] = {
      {"none: the computed reading stays", "", true, "ヨミ", RosterRowState::kNormal},
      {"one the code page holds", "そう", false, "そう", RosterRowState::kNormal},
      {"hiragana, katakana chosen", "そうそう", true, "ソウソウ", RosterRowState::kNormal},
      {"katakana, hiragana chosen", "ソウー", false, "そうー", RosterRowState::kNormal},
      {"ヴ has no hiragana in the code page", "ヴィ", false, "ヴぃ", RosterRowState::kNormal},
      {"one with a kana it lacks", "そゖ", false, "そ?", RosterRowState::kUnmapped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSettings settings;
    settings.hiragana = !c.katakana;
    settings.source = ReadingSource::kBuiltin;
    const ConvertedGeneral converted = ConvertGeneral(
        services, {no_input_method, lookup}, General("曹", "操", "魏", c.own_reading), settings);
    ASSERT_FALSE(converted.error) << converted.error->what();
    EXPECT_EQ(Utf16ToUtf8(converted.family.Reading), c.shown);
    EXPECT_EQ(Utf16ToUtf8(converted.given.Reading), c.katakana ? "ヨミ" : "よみ");
    EXPECT_EQ(converted.biography.Text, u"魏");
    EXPECT_EQ(converted.state, c.state);
    EXPECT_EQ(converted.done, 3);
  }
}

// A failure at any call ends the conversion with the results made before it as they were, the
// error kept and every converter released; the services' own reading is never asked, so no
// reading state can hide in them.
TEST(ConvertGeneral, AFailureAtAnyCallKeepsWhatWasMadeBeforeIt) {
  NoInputMethod no_input_method;
  FixedLookup lookup;
  GeneralSettings settings;
  settings.source = ReadingSource::kBuiltin;
  const RosterRow general = General("曹", "操", "魏人", "そう");
  FakeTextServices clean_services;
  const ConvertedGeneral clean =
      ConvertGeneral(clean_services, {no_input_method, lookup}, general, settings);
  ASSERT_FALSE(clean.error);
  EXPECT_EQ(clean_services.Count("GetReading"), 0);
  int failed = 0;
  for (const char* operation :
       {"MapToTraditional", "CreateCharsetConverter", "ConvertUnit", "WideToSJIS", "SJISToWide"}) {
    for (int nth = 1; nth <= clean_services.Count(operation); ++nth) {
      SCOPED_TRACE(std::string(operation) + " #" + std::to_string(nth));
      FakeTextServices services;
      services.FailAt(operation, nth, u"broken");
      const ConvertedGeneral converted =
          ConvertGeneral(services, {no_input_method, lookup}, general, settings);
      const int creates = services.Count("CreateCharsetConverter");
      const bool creation_failed = std::string(operation) == "CreateCharsetConverter";
      EXPECT_EQ(services.Count("ReleaseCharsetConverter"), creates - (creation_failed ? 1 : 0));
      // Converting the names ahead stands the text as typed in for a failure there.
      if (!converted.error) {
        EXPECT_EQ(converted.done, 3);
        EXPECT_NE(converted.state, RosterRowState::kFailed);
        continue;
      }
      ++failed;
      EXPECT_EQ(converted.error->wide(), u"broken");
      EXPECT_EQ(converted.state, RosterRowState::kFailed);
      const TJISTranslate ConvertedGeneral::*parts[] = {
          &ConvertedGeneral::family, &ConvertedGeneral::given, &ConvertedGeneral::biography};
      for (int part = 0; part < converted.done; ++part) {
        EXPECT_EQ((converted.*parts[part]).JISText, (clean.*parts[part]).JISText) << part;
      }
    }
  }
  EXPECT_GT(failed, 10);
}

// The boxes convert a loaded row with the services that beep and show the busy cursor; the list
// and the export take it from their cache, converted with quiet services. Both must show the
// same general under every option: the list once read 岛津 as しまつ where the boxes typed しまづ,
// its services never told of name_forms.
class BoxesAndListTest : public ::testing::Test {
 protected:
  NoInputMethod no_input_method;
  BuiltInNameLookup names;
  ProperNameLookup proper{ProperNames::BuiltIn(), names};
  BuiltinVariantData variants;
  BuiltinTextServices services;  // its own reading raises: only the general's step reads
  QuietTextServices quiet{services};
  GeneralReaders readers{no_input_method, names, &proper};
  RowConverter list_converter{quiet, readers, WideText};

  GeneralSettings SettingsOf(FormSettings form, bool hiragana, bool random) {
    form.FReadingSource = ReadingSource::kAuto;
    return GeneralSettingsOf(form, hiragana, random, &variants, &ProperNames::BuiltIn(),
                             &BuiltinPhraseTables());
  }
  RosterExportRow Boxes(const RosterRow& row, const GeneralSettings& settings) {
    return RosterRowView(row, ConvertGeneral(services, readers, row, settings), WideText);
  }
};

void ExpectSame(const RosterExportRow& boxes, const RosterExportRow& list) {
  EXPECT_EQ(Utf16ToUtf8(boxes.kanji1), Utf16ToUtf8(list.kanji1));
  EXPECT_EQ(Utf16ToUtf8(boxes.kanji2), Utf16ToUtf8(list.kanji2));
  EXPECT_EQ(Utf16ToUtf8(boxes.reading1), Utf16ToUtf8(list.reading1));
  EXPECT_EQ(Utf16ToUtf8(boxes.reading2), Utf16ToUtf8(list.reading2));
  EXPECT_EQ(Utf16ToUtf8(boxes.biography), Utf16ToUtf8(list.biography));
  EXPECT_EQ(boxes.state, list.state);
  EXPECT_EQ(Utf16ToUtf8(boxes.note), Utf16ToUtf8(list.note));
}

TEST_F(BoxesAndListTest, TheyAgreeUnderEveryOption) {
  const RosterRow generals[] = {
      General("岛津", "义弘", "岛津义弘，萨摩之将\r\n"),
      General("吉川", "元春"),
      General("关", "羽", "关羽字云长，河东解人"),
      General("诸葛", "亮", "琅邪阳都人", "しょかつ"),
      General("刘", "备", "谯郡涿县"),
      // His own name in his biography, a phrase and a player's word beside it.
      General("龙造寺", "隆信", "龙造寺隆信称肥前之熊，龙造寺氏之皇后与太后"),
  };
  const struct {
    const char* name;
    bool name_forms, variant_rescue, japanese_forms, phrases, word, hiragana, random;
    const char* own_name_biography;  // the last general's, where the case settles it
  } cases[] = {
      {"plain, katakana", false, false, false, false, false, false, false, nullptr},
      {"name_forms", true, false, false, false, false, true, false, nullptr},
      {"variant_rescue", false, true, false, false, false, true, false, nullptr},
      {"japanese_forms", false, false, true, false, false, true, false, nullptr},
      {"all three, katakana", true, true, true, false, false, false, false, nullptr},
      {"random readings", true, false, true, false, false, true, true, nullptr},
      {"phrases", false, false, false, true, false, true, false, nullptr},
      {"phrases with all three", true, true, true, true, false, false, false,
       "龍造寺隆信称肥前之熊，龍造寺氏之皇后与太后"},
      {"phrases, all three and a word", true, true, true, true, true, true, false,
       "龍造寺隆信称肥前之熊，龍造寺氏之皇后与太後"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormSettings form;
    form.FNameForms = c.name_forms;
    form.FVariantRescue = c.variant_rescue;
    form.FJapaneseForms = c.japanese_forms;
    form.FPhrases = c.phrases;
    if (c.word) form.FOwnWords = {{u"太后", u"太後"}};
    const GeneralSettings settings = SettingsOf(form, c.hiragana, c.random);
    RosterViewCache list;
    list.Reset(std::size(generals));
    for (size_t i = 0; i < std::size(generals); ++i) {
      SCOPED_TRACE(Utf16ToUtf8(generals[i].family + generals[i].given));
      InitKanaPool(7);  // the same draw for both
      const RosterExportRow boxes = Boxes(generals[i], settings);
      InitKanaPool(7);
      const RosterExportRow& listed = list.View(i, generals[i], settings, list_converter);
      EXPECT_NE(boxes.state, RosterRowState::kFailed) << Utf16ToUtf8(boxes.note);
      ExpectSame(boxes, listed);
      if (c.name_forms && !c.random && i < 2) {
        EXPECT_EQ(Utf16ToUtf8(listed.reading1), i == 0 ? (c.hiragana ? "しまづ" : "シマヅ")
                                                       : (c.hiragana ? "きっかわ" : "キッカワ"));
      }
      if (c.own_name_biography && i + 1 == std::size(generals)) {
        EXPECT_EQ(Utf16ToUtf8(listed.kanji1), "龍造寺");
        EXPECT_EQ(Utf16ToUtf8(listed.biography), c.own_name_biography);
      }
    }
  }
}

// Rows the list converted under the old settings once stayed, so that an export after a save
// mixed old and new results: asked under new settings, every row converts anew.
TEST_F(BoxesAndListTest, ChangedSettingsConvertTheListAnew) {
  const RosterRow shimazu = General("岛津", "义弘"), guan_yu = General("关", "羽");
  FormSettings form;
  const GeneralSettings before = SettingsOf(form, false, false);
  form.FNameForms = true;
  form.FJapaneseForms = true;
  const GeneralSettings after = SettingsOf(form, true, false);
  RosterViewCache list;
  list.Reset(2);
  list.View(0, shimazu, before, list_converter);
  // The boxes' own conversion of the loaded row, under the old settings too.
  list.Put(1, Boxes(guan_yu, before), before);
  ExpectSame(list.View(0, shimazu, after, list_converter), Boxes(shimazu, after));
  ExpectSame(list.View(1, guan_yu, after, list_converter), Boxes(guan_yu, after));
  EXPECT_EQ(Utf16ToUtf8(list.View(1, guan_yu, after, list_converter).kanji1), "関");
  EXPECT_EQ(Utf16ToUtf8(list.View(0, shimazu, after, list_converter).reading1), "しまづ");
}

}  // namespace
}  // namespace zuvikan
