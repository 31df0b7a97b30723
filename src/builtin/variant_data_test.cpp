// The reviewed variant tables, through the built-in services' own code page 932 codec.
#include "builtin/variant_data.h"

#include <gtest/gtest.h>

#include "builtin/builtin_text_services.h"
#include "builtin/cp932_codec.h"
#include "core/jis_translate.h"
#include "core/rescue_display.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

const BuiltinVariantData kVariants;

TranslateOptions Options(bool rescue, bool forms, Charset charset = Charset::kCp932) {
  TranslateOptions o;
  o.VariantRescue = rescue;
  o.JapaneseForms = forms;
  o.charset = charset;
  o.Variants = &kVariants;
  return o;
}

TJISTranslate Translate(const std::u16string& source, const TranslateOptions& options,
                        int* beeps = nullptr) {
  BuiltinTextServices services;
  TJISTranslate record;
  TranslateText(services, source, false, true, false, record, NamePart::kUnknown, options);
  if (beeps) *beeps = services.beeps();
  return record;
}

// The tables were filtered with another codec; what counts is the program's own.
TEST(VariantDataTest, TablesAreSortedAndEveryTargetEncodes) {
  for (auto [links, size] :
       {std::pair<const VariantLink*, size_t>{kJapaneseFormLinks, kJapaneseFormLinksSize},
        std::pair<const VariantLink*, size_t>{kFurtherVariantLinks, kFurtherVariantLinksSize}}) {
    ASSERT_GT(size, 40u);
    for (size_t i = 0; i < size; ++i) {
      ASSERT_LT(links[i].to, 0x10000u);
      EXPECT_NE(Cp932EncodeUnit(static_cast<char16_t>(links[i].to)), "?") << i;
      if (i > 0) {
        EXPECT_LE(links[i - 1].from, links[i].from) << i;
      }
    }
  }
}

TEST(VariantDataTest, RefusedLinksAreAbsent) {
  EXPECT_EQ(kVariants.FurtherVariants(U'她'), U"");  // 他: "he"
  EXPECT_EQ(kVariants.FurtherVariants(U'氯'), U"");  // 綠: "green"
  EXPECT_EQ(kVariants.FurtherVariants(U'你'), U"");
  EXPECT_EQ(kVariants.JapaneseForms(U'你'), U"");
  EXPECT_EQ(kVariants.JapaneseForms(U'輛'), U"輌");        // not 両, a different word
  EXPECT_EQ(kVariants.FurtherVariants(U'\uFA11'), U"崎");  // not 埼 first
  EXPECT_EQ(kVariants.FurtherVariants(U'脏'), U"");        // "dirty" and "organ" alike
  EXPECT_EQ(kVariants.FurtherVariants(U'仿'), U"倣");      // not 彷, 髣: 彷彿 only
  EXPECT_EQ(kVariants.FurtherVariants(U'沉'), U"沈");      // not 瀋 through 沈
  EXPECT_EQ(kVariants.FurtherVariants(U'鵰'), U"");        // not 雕, 彫: "carve"
  EXPECT_EQ(kVariants.FurtherVariants(U'吗'), U"");        // kanjidic: not 罵, "scold"
  EXPECT_EQ(kVariants.FurtherVariants(U'磺'), U"");        // kanjidic: not 礦, "ore"
}

TEST(VariantDataTest, RescueWithTheRealTables) {
  struct Case {
    std::u16string source, text;
    bool red;
  } cases[] = {
      {u"说明", u"説明", false},
      {u"吴国", u"呉國", false},
      {u"帮助", u"幇助", false},
      {u"偷吞", u"偸呑", false},
      {u"她说", u"?説", true},
      {u"氯", u"?", true},
      // Through a form of the same character: 颓 is what OpenCC makes of 頽; 硷 reaches 鹸
      // through its other traditional form 鹼.
      {u"颓", u"頽", false},
      {u"硷", u"鹸", false},
      {u"脏", u"?", true},
      {u"办", u"?", true},
      // kanjidic's cross-references, and pairs no source links.
      {u"颊囊", u"頬嚢", false},
      {u"姬俱喻溉驮", u"姫倶喩漑駄", false},
  };
  for (const Case& c : cases) {
    int beeps = 0;
    TJISTranslate record = Translate(c.source, Options(true, false), &beeps);
    EXPECT_EQ(record.Text, c.text);
    EXPECT_EQ(record.HasUnmapped, c.red);
    EXPECT_EQ(beeps, c.red ? 1 : 0);
    EXPECT_EQ(TranslationColor(record), c.red ? clRed : clRescued);
  }
  EXPECT_EQ(SubstitutionTip(Translate(u"说吴", Options(true, false))), u"說→説 吳→呉");
}

// Each hand-reviewed mark has no form of its own, and its counterpart comes back from its bytes
// as itself: the box shows what the hot key types.
TEST(VariantDataTest, PunctuationLinksAreSortedAndByteExact) {
  ASSERT_GT(kPunctuationLinksSize, 0u);
  for (size_t i = 0; i < kPunctuationLinksSize; ++i) {
    const VariantLink& link = kPunctuationLinks[i];
    SCOPED_TRACE(i);
    ASSERT_LT(link.to, 0x10000u);
    EXPECT_EQ(Cp932EncodeUnit(static_cast<char16_t>(link.from)), "?");
    const std::string bytes = Cp932EncodeUnit(static_cast<char16_t>(link.to));
    EXPECT_EQ(bytes.size(), 2u);
    EXPECT_EQ(Cp932Decode(bytes), std::u16string(1, static_cast<char16_t>(link.to)));
    if (i > 0) {
      EXPECT_LT(kPunctuationLinks[i - 1].from, link.from);
    }
  }
}

// The punctuation a Chinese text holds (code page 936's marks and what Chinese input methods
// type): kept, rescued to its Japanese counterpart, or red where Shift-JIS has none.
TEST(VariantDataTest, ChinesePunctuationKeptRescuedOrRed) {
  enum Outcome { kKept, kRescued, kRed };
  struct Case {
    std::u16string source, shown;
    Outcome outcome;
  } cases[] = {
      {u"。，、；：？！", u"。，、；：？！", kKept},
      {u"“”‘’「」『』《》〈〉", u"“”‘’「」『』《》〈〉", kKept},
      {u"（）【】〔〕［］｛｝", u"（）【】〔〕［］｛｝", kKept},
      {u"……～―＿〃※", u"……～―＿〃※", kKept},
      {u"·", u"・", kKept},  // the system's best fit already writes ・
      {u"关羽——字云长", u"關羽――字雲長", kRescued},
      {u"〜", u"～", kRescued},
      {u"•", u"・", kRescued},
      {u"‧", u"・", kRescued},
      {u"∶", u"：", kRescued},
      {u"‖", u"∥", kRescued},
      {u"−", u"－", kRescued},
      {u"⋯⋯", u"……", kRescued},
      {u"≤≥", u"≦≧", kRescued},
      {u"〖〗", u"【】", kRescued},
      {u"〝〞", u"〝〟", kRescued},
      {u"¤", u"?", kRed},
      {u"∷", u"?", kRed},
      {u"︵", u"?", kRed},
      {u"–", u"?", kRed},  // the en dash: JIS X 0208 has hyphen and minus, no en dash
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.source));
    const TJISTranslate record = Translate(c.source, Options(true, false));
    EXPECT_EQ(record.Text, c.shown);
    EXPECT_EQ(record.HasUnmapped, c.outcome == kRed);
    EXPECT_EQ(record.Substitutions.empty(), c.outcome != kRescued);
    // What the hot key types is the box's text written in code page 932.
    EXPECT_EQ(Cp932Encode(record.Text), record.JISText);
  }
  const TJISTranslate dash = Translate(u"关羽——字云长", Options(true, false));
  EXPECT_EQ(TranslationColor(dash), clRescued);
  EXPECT_EQ(SubstitutionTip(dash), u"—→― —→―");
  EXPECT_NE(dash.JISText.find("\x81\x5C\x81\x5C"), std::string::npos);
  // Off, the dash stays the marker it always was.
  EXPECT_EQ(Translate(u"关羽——字云长", Options(false, false)).Text, u"關羽??字雲長");
}

TEST(VariantDataTest, JapaneseFormsPerCharacter) {
  const std::pair<std::u16string, std::u16string> cases[] = {{u"关羽", u"関羽"},
                                                             {u"孙权", u"孫権"},
                                                             {u"刘备", u"劉備"},
                                                             {u"国", u"国"},
                                                             {u"赵云子龙", u"趙雲子竜"}};
  for (const auto& [source, text] : cases) {
    EXPECT_EQ(Translate(source, Options(false, true)).Text, text);
    EXPECT_EQ(Translate(source, Options(false, false)).Text,
              BuiltinToTraditional(source));  // off: the traditional form as it was
  }
}

TEST(VariantDataTest, Jis0208ModeOnTheExtensionCharacters) {
  // The system's code page 932 writes these in the IBM rows.
  const std::u16string extensions = u"德鄧髙\uFA11";
  TJISTranslate cp932 = Translate(extensions, TranslateOptions());
  EXPECT_EQ(cp932.JISText, "\xFA\xBA\xFB\xB9\xFB\xFC\xFA\xB1");
  EXPECT_FALSE(cp932.HasUnmapped);

  TJISTranslate strict = Translate(extensions, Options(false, false, Charset::kJis0208));
  EXPECT_EQ(strict.Text, u"????");
  EXPECT_TRUE(strict.HasUnmapped);

  TJISTranslate rescued = Translate(extensions, Options(true, false, Charset::kJis0208));
  EXPECT_EQ(rescued.Text, u"徳?高崎");  // 鄧 has no other form
  EXPECT_TRUE(rescued.HasUnmapped);
  EXPECT_EQ(Translate(u"德川", Options(true, false, Charset::kJis0208)).Text, u"徳川");
  // 闲's traditional form 閒 is in an extension; 閑 is the same character in JIS X 0208.
  EXPECT_EQ(Translate(u"闲", Options(true, false, Charset::kJis0208)).Text, u"閑");
  EXPECT_EQ(Translate(u"闲", Options(true, false)).Text, u"閒");
}

}  // namespace
}  // namespace zuvikan
