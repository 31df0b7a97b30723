// Other generals' names in a biography, on the built-in names dictionary and phrase tables: a
// whole name the dictionary attests as one person is written as the boxes would write it; what
// merely starts like a name is left to the phrases and characters.
#include "core/phrase_person_names.h"

#include <gtest/gtest.h>

#include "builtin/builtin_text_services.h"
#include "builtin/proper_names.h"
#include "core/jis_translate.h"
#include "core/phrase_test_options.h"
#include "core/rescue_display.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

TranslateOptions Options(bool names) {
  TranslateOptions options = BuiltinPhraseOptions(true);
  options.NameForms = names;
  options.Names = names ? &ProperNames::BuiltIn() : nullptr;
  return options;
}

TEST(PhrasePersonNamesTest, WholePersonsAsTheBoxesWriteThemAndNothingElse) {
  const struct {
    const char* rule;
    const char16_t* text;
    const char16_t* without;  // no names dictionary
    const char16_t* with;
    const char16_t* tip;  // with the dictionary
  } cases[] = {
      {"another general's whole name, as his boxes write it", u"龙造寺隆信与岛津家久交战",
       u"竜造寺隆信与島津家久交戦", u"龍造寺隆信与島津家久交戦", u"龙→竜 kept as 龍 in 龙造寺隆信"},
      {"a family name alone is left to the phrases and characters", u"龙造寺家与岛津家交战",
       u"竜造寺家与島津家交戦", u"竜造寺家与島津家交戦", u""},
      {"an ordinary word that starts like a family name", u"武田军大败而归", u"武田軍大敗而帰",
       u"武田軍大敗而帰", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    for (bool names : {false, true}) {
      BuiltinTextServices services;
      TJISTranslate record;
      TranslateText(services, c.text, false, true, false, record, NamePart::kUnknown,
                    Options(names));
      EXPECT_EQ(Utf16ToUtf8(record.Text), Utf16ToUtf8(names ? c.with : c.without)) << names;
      EXPECT_FALSE(record.HasUnmapped);
      if (names) EXPECT_EQ(Utf16ToUtf8(SubstitutionTip(record)), Utf16ToUtf8(c.tip));
    }
  }
}

// The names found, in text order, a repeated one once; none without phrases, without the
// dictionary, or in a name part (the boxes' own conversion settles those).
TEST(PhrasePersonNamesTest, FindsEachNameOnceAndOnlyInABiographyWithPhrases) {
  BuiltinTextServices services;
  const std::u16string text = u"岛津家久击败龙造寺隆信，岛津家久";
  const std::u16string traditional = services.MapToTraditional(text);
  const std::vector<TextPair> found = PersonNamesIn(services, text, traditional, Options(true));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(Utf16ToUtf8(found[0].From), "岛津家久");
  EXPECT_EQ(Utf16ToUtf8(found[0].To), "島津家久");
  EXPECT_EQ(Utf16ToUtf8(found[1].From), "龙造寺隆信");
  EXPECT_EQ(Utf16ToUtf8(found[1].To), "龍造寺隆信");
  TranslateOptions no_phrases = Options(true);
  no_phrases.Phrases = false;
  EXPECT_TRUE(PersonNamesIn(services, text, traditional, no_phrases).empty());
  EXPECT_TRUE(PersonNamesIn(services, text, traditional, Options(false)).empty());
  EXPECT_FALSE(UsesPersonNames(Options(true), NamePart::kFamily));
  EXPECT_TRUE(UsesPersonNames(Options(true), NamePart::kUnknown));
}

}  // namespace
}  // namespace zuvikan
