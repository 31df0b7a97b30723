// Phrase-aware conversion on the built-in data: phrases, the general's own names, the player's
// words, and a phrase's character that Shift-JIS lacks.
#include "core/phrase_conversion.h"

#include <gtest/gtest.h>

#include "builtin/builtin_text_services.h"
#include "core/jis_translate.h"
#include "core/phrase_test_options.h"
#include "core/rescue_display.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

TranslateOptions Options(bool phrases) { return BuiltinPhraseOptions(phrases); }

struct Case {
  const char* rule;
  const char16_t* text;
  const char16_t* without;  // phrases off (the words still count)
  const char16_t* with;     // phrases on
  const char16_t* tip;      // phrases on
  std::vector<TextPair> words = {};
  std::vector<TextPair> own_names = {};
};

TEST(PhraseConversionTest, EachRuleOnTheBuiltInData) {
  const Case cases[] = {
      {"a phrase keeps the character that stands alone for several", u"献帝之皇后伏氏",
       u"献帝之皇後伏氏", u"献帝之皇后伏氏", u"后→後 kept as 后 in 皇后"},
      {"the Japanese forms follow the phrase's character", u"其人头发皆白", u"其人頭発皆白",
       u"其人頭髪皆白", u"发→発 kept as 髪 in 头发"},
      {"a phrase the Japanese forms then write in their own way", u"势力范围", u"勢力範囲",
       u"勢力範囲", u""},
      {"a Japanese phrase after the traditional one", u"一生波澜", u"一生波瀾", u"一生波乱",
       u"澜→瀾 kept as 乱 in 波澜"},
      {"a name the phrase table holds", u"于禁降于关羽", u"於禁降於関羽", u"于禁降於関羽",
       u"于→於 kept as 于 in 于禁"},
      {"the general's own name as the boxes wrote it",
       u"龙造寺隆信称肥前之熊",
       u"竜造寺隆信称肥前之熊",
       u"龍造寺隆信称肥前之熊",
       u"龙→竜 kept as 龍 in 龙造寺",
       {},
       {{u"龙造寺", u"龍造寺"}, {u"隆信", u"隆信"}}},
      {"a word line beats a phrase",
       u"皇后之位",
       u"皇後之位",
       u"皇後之位",
       u"",
       {{u"皇后", u"皇後"}}},
      {"a word line beats the character table, with or without phrases",
       u"干吉往来",
       u"干吉往来",
       u"干吉往来",
       u"干→幹 kept as 干 in 干吉",
       {{u"干吉", u"干吉"}}},
      // 樑 has no Shift-JIS form: the phrase 上樑 keeps the character table's 梁, so that the
      // first attempt is clean and nothing is rescued (刘 as typed has no form either).
      {"a phrase's character without a form keeps the character's", u"刘备上梁", u"劉備上梁",
       u"劉備上梁", u""},
      // 曆 has no Shift-JIS form, its Japanese form 暦 has.
      {"a phrase's character without a form takes its Japanese form", u"延历寺", u"延歴寺",
       u"延暦寺", u"历→歷 kept as 暦 in 延历"},
      // The phrase 抵禦 that OpenCC writes comes back to the character's own 御.
      {"a stand-in spelling of Japanese prose", u"两家联合，抵御曹军", u"両家聯合，抵御曹軍",
       u"両家連合，抵御曹軍", u"联→聯 kept as 連 in 联合"},
      {"a modern person's name of the phrase data is the preposition in prose", u"死于军中",
       u"死於軍中", u"死於軍中", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    for (bool phrases : {false, true}) {
      BuiltinTextServices services;
      TranslateOptions options = Options(phrases);
      options.Words = c.words;
      if (phrases) options.OwnNames = c.own_names;
      TJISTranslate record;
      TranslateText(services, c.text, false, true, false, record, NamePart::kUnknown, options);
      EXPECT_EQ(Utf16ToUtf8(record.Text), Utf16ToUtf8(phrases ? c.with : c.without)) << phrases;
      EXPECT_FALSE(record.HasUnmapped);
      EXPECT_EQ(services.beeps(), 0);
      if (phrases) EXPECT_EQ(Utf16ToUtf8(SubstitutionTip(record)), Utf16ToUtf8(c.tip));
    }
  }
}

TEST(PhraseConversionTest, WithoutTheKeyTheWordsAloneChangeTheText) {
  BuiltinTextServices services;
  TranslateOptions options = Options(false);
  options.OwnNames = {{u"皇后", u"皇后"}};  // names count only with phrases
  TJISTranslate record;
  TranslateText(services, u"皇后皇后", false, true, false, record, NamePart::kUnknown, options);
  EXPECT_EQ(Utf16ToUtf8(record.Text), "皇後皇後");
  EXPECT_TRUE(record.PhraseChoices.empty());
  options.Words = {{u"皇后", u"皇后"}};
  TranslateText(services, u"皇后皇后", false, true, false, record, NamePart::kUnknown, options);
  EXPECT_EQ(Utf16ToUtf8(record.Text), "皇后皇后");
  // Once each, though the word stands twice.
  EXPECT_EQ(Utf16ToUtf8(SubstitutionTip(record)), "后→後 kept as 后 in 皇后");
}

TEST(PhraseConversionTest, AWordInANamePartBeatsTheDictionary) {
  BuiltinTextServices services;
  TranslateOptions options = Options(true);
  options.Words = {{u"干", u"干"}};
  TJISTranslate record;
  TranslateText(services, u"干", false, true, false, record, NamePart::kGiven, options);
  EXPECT_EQ(Utf16ToUtf8(record.Text), "干");
}

TEST(PhraseConversionTest, OwnNamesAreEachPartAndTheWholeNameAsTheBoxesShowThem) {
  TranslateOptions options = Options(true);
  GiveOwnNames(options, u" 龙造寺 ", u"龍造寺", u"隆信", u"隆信");
  ASSERT_EQ(options.OwnNames.size(), 3u);
  EXPECT_EQ(Utf16ToUtf8(options.OwnNames[0].From), "龙造寺隆信");
  EXPECT_EQ(Utf16ToUtf8(options.OwnNames[0].To), "龍造寺隆信");
  EXPECT_EQ(Utf16ToUtf8(options.OwnNames[1].From), "龙造寺");
  TranslateOptions off = Options(false);
  GiveOwnNames(off, u"龙造寺", u"龍造寺", u"隆信", u"隆信");
  EXPECT_TRUE(off.OwnNames.empty());
}

}  // namespace
}  // namespace zuvikan
