// The variant rescue, the Japanese forms and the JIS X 0208 mode, on a small fake code page.
#include "core/variant_rescue.h"

#include <gtest/gtest.h>

#include <map>

#include "core/errors.h"
#include "core/jis_translate.h"
#include "core/rescue_display.h"

namespace zuvikan {
namespace {

// A few characters with code page 932 bytes that decode to them (the extension characters in
// the NEC-selected rows, where the system writes the IBM rows: the built-in tests cover those);
// every other non-ASCII unit is "?".
const std::map<char16_t, std::string> kCodePage = {
    {u'説', "\x90\xE0"}, {u'明', "\x96\xBE"}, {u'關', "\xE8\x90"}, {u'関', "\x8A\xD6"},
    {u'羽', "\x89\x48"}, {u'孫', "\x91\xB7"}, {u'権', "\x8C\xA0"}, {u'權', "\x9E\xDC"},
    {u'劉', "\x97\xAB"}, {u'備', "\x94\xF5"}, {u'甲', "\x8D\x62"}, {u'呉', "\x8C\xE0"},
    {u'銹', "\xE7\xF6"}, {u'丈', "\x8F\xE4"}, {u'徳', "\x93\xBF"}, {u'德', "\xED\x9E"},
    {u'鄧', "\xEE\x9D"}, {u'髙', "\xEE\xE0"}, {u'高', "\x8D\x82"}, {u'﨑', "\xED\x95"},
    {u'崎', "\x8D\xE8"},
};

class FakeConverter : public CharsetConverter {
 public:
  std::string ConvertUnit(char16_t unit) override {
    if (unit < 0x80) return std::string(1, static_cast<char>(unit));
    auto it = kCodePage.find(unit);
    return it == kCodePage.end() ? "?" : it->second;
  }
};

class FakeServices : public TextServices {
 public:
  std::u16string MapToTraditional(const std::u16string& text) override {
    static const std::map<char16_t, char16_t> table = {
        {u'说', u'說'}, {u'关', u'關'}, {u'孙', u'孫'}, {u'权', u'權'},
        {u'刘', u'劉'}, {u'备', u'備'}, {u'吴', u'吳'}, {u'锈', u'鏽'}, {u'甲', u'甴'}};
    std::u16string out = text;
    for (char16_t& u : out) {
      auto it = table.find(u);
      if (it != table.end()) u = it->second;
    }
    return out;
  }
  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override {
    return std::make_unique<FakeConverter>();
  }
  std::string WideToSJIS(const std::u16string& text) override {
    FakeConverter converter;
    std::string out;
    for (char16_t u : text) out += converter.ConvertUnit(u);
    return out;
  }
  std::u16string SJISToWide(const std::string& bytes) override {
    if (bytes.empty()) throw AppError::Wide(u"System Error.  Code: 87.");
    std::u16string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (static_cast<unsigned char>(bytes[i]) < 0x80) {
        out += static_cast<char16_t>(bytes[i]);
        continue;
      }
      std::string pair = bytes.substr(i++, 2);
      for (const auto& [unit, code] : kCodePage) {
        if (code == pair) out += unit;
      }
    }
    return out;
  }
  std::u16string GetReading(const std::u16string&, bool, NamePart) override { return u"?"; }
  void Beep() override { ++beeps; }
  void SetBusyCursor(bool) override {}
  int beeps = 0;
};

class FakeVariants : public VariantData {
 public:
  std::u32string JapaneseForms(char32_t c) const override {
    switch (c) {
      case U'說': return U"説";
      case U'吳': return U"呉";
      case U'關': return U"関";
      case U'權': return U"権";
      case U'德': return U"徳";
      case U'甴': return U"呉";  // only there to lose against the character as typed
      default: return U"";
    }
  }
  std::u32string FurtherVariants(char32_t c) const override {
    switch (c) {
      case U'鏽': return U"銹";
      case U'\U0002000B': return U"丈";
      case U'髙': return U"高";
      case U'﨑': return U"崎";
      default: return U"";
    }
  }
};

const FakeVariants kVariants;

struct Outcome {
  TJISTranslate record;
  int beeps;
};

Outcome Translate(const std::u16string& source, TranslateOptions options) {
  FakeServices services;
  Outcome out{{}, 0};
  TranslateText(services, source, false, true, false, out.record, NamePart::kUnknown, options);
  out.beeps = services.beeps;
  return out;
}

TranslateOptions Rescue(Charset charset = Charset::kCp932) {
  TranslateOptions options;
  options.VariantRescue = true;
  options.charset = charset;
  options.Variants = &kVariants;
  return options;
}

struct RescueCase {
  const char* name;
  std::u16string source;
  std::u16string text;
  std::vector<TSubstitution> substitutions;
  TColor color;
  int beeps;
};

TEST(VariantRescue, RescuesEachPositionWithTheFirstCandidateThatConverts) {
  const RescueCase cases[] = {
      {"Japanese form", u"说明", u"説明", {{u"說", u"説"}}, clRescued, 0},
      {"further variant", u"锈", u"銹", {{u"鏽", u"銹"}}, clRescued, 0},
      {"typed form before variants", u"甲说", u"甲説", {{u"甴", u"甲"}, {u"說", u"説"}},
       clRescued, 0},
      {"character outside the BMP as one", u"说\U0002000B", u"説丈",
       {{u"說", u"説"}, {u"\U0002000B", u"丈"}}, clRescued, 0},
      {"no candidate: red, ? only there", u"说她明", u"説?明", {{u"說", u"説"}}, clRed, 1},
      {"typed ? is never rescued", u"说?", u"説?", {{u"說", u"説"}}, clRed, 1},
      {"nothing to rescue", u"她", u"?", {}, clRed, 1},
      {"clean text untouched", u"关羽", u"關羽", {}, clWindowText, 0},
  };
  for (const RescueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out = Translate(c.source, Rescue());
    EXPECT_EQ(out.record.Text, c.text);
    EXPECT_EQ(out.record.Substitutions, c.substitutions);
    EXPECT_EQ(TranslationColor(out.record), c.color);
    EXPECT_EQ(out.record.HasUnmapped, c.color == clRed);
    EXPECT_EQ(out.beeps, c.beeps);
  }
  Outcome out = Translate(u"说明", Rescue());
  EXPECT_EQ(out.record.JISText, "\x90\xE0\x96\xBE");
  EXPECT_EQ(SubstitutionTip(out.record), u"說\u2192説");
}

TEST(VariantRescue, OffKeepsTheTwoAttemptsByteForByte) {
  TranslateOptions off;
  off.Variants = &kVariants;
  for (std::u16string source : {u"说明", u"说她明", u"?", u"关羽", u"甲", u"甲说", u"\U0002000B"}) {
    FakeServices plain;
    TJISTranslate expected;
    TranslateText(plain, source, false, true, false, expected);
    Outcome out = Translate(source, off);
    EXPECT_EQ(out.record.JISText, expected.JISText);
    EXPECT_EQ(out.record.Text, expected.Text);
    EXPECT_EQ(out.record.HasUnmapped, expected.HasUnmapped);
    EXPECT_TRUE(out.record.Substitutions.empty());
    EXPECT_EQ(out.beeps, plain.beeps);
  }
  // The two attempts alone: the traditional form with "?" in it, one beep.
  Outcome out = Translate(u"说明", off);
  EXPECT_EQ(out.record.Text, u"?明");
  EXPECT_EQ(out.beeps, 1);
  EXPECT_EQ(TranslationColor(out.record), clRed);
}

TEST(VariantRescue, SecondAttemptStillWinsWholeWhenClean) {
  // The traditional form loses 甲 (甴 has no form) but the text as typed converts.
  Outcome out = Translate(u"甲", Rescue());
  EXPECT_EQ(out.record.Text, u"甲");
  EXPECT_TRUE(out.record.Substitutions.empty());
  EXPECT_EQ(TranslationColor(out.record), clWindowText);
}

TEST(JapaneseForms, WritesEachCharacterInItsJapaneseFormWhenThatConverts) {
  TranslateOptions forms;
  forms.JapaneseForms = true;
  forms.Variants = &kVariants;
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"关羽", u"関羽"}, {u"孙权", u"孫権"}, {u"刘备", u"劉備"}, {u"關羽", u"関羽"}};
  for (const auto& [source, text] : cases) {
    Outcome out = Translate(source, forms);
    EXPECT_EQ(out.record.Text, text);
    EXPECT_EQ(out.record.JISText, FakeServices().WideToSJIS(text));
    EXPECT_EQ(TranslationColor(out.record), clWindowText);
  }
  // A character without a form is the rescue's business, not the forms'.
  Outcome out = Translate(u"说明", forms);
  EXPECT_EQ(out.record.Text, u"?明");
  EXPECT_EQ(out.beeps, 1);
}

TEST(Jis0208, ExtensionCharactersCountAsHavingNoForm) {
  const std::u16string extensions = u"德鄧髙﨑";
  Outcome cp932 = Translate(extensions, TranslateOptions());
  EXPECT_EQ(cp932.record.JISText, "\xED\x9E\xEE\x9D\xEE\xE0\xED\x95");
  EXPECT_FALSE(cp932.record.HasUnmapped);

  TranslateOptions jis;
  jis.charset = Charset::kJis0208;
  Outcome strict = Translate(extensions, jis);
  EXPECT_EQ(strict.record.Text, u"????");
  EXPECT_TRUE(strict.record.HasUnmapped);
  EXPECT_EQ(strict.beeps, 1);

  Outcome rescued = Translate(extensions, Rescue(Charset::kJis0208));
  EXPECT_EQ(rescued.record.Text, u"徳?高崎");
  EXPECT_EQ(rescued.record.JISText, "\x93\xBF?\x8D\x82\x8D\xE8");
  EXPECT_TRUE(rescued.record.HasUnmapped);

  Outcome forms = Translate(u"德", [] {
    TranslateOptions o;
    o.JapaneseForms = true;
    o.charset = Charset::kJis0208;
    o.Variants = &kVariants;
    return o;
  }());
  EXPECT_EQ(forms.record.Text, u"?");  // the form is for characters that have one
}

TEST(Jis0208, FitsOnlyOutsideTheExtensionRows) {
  const std::pair<std::string, bool> cases[] = {
      {"A", true},          {"\xB1", true},        {"\x88\x9F", true},  {"\xEA\xA4", true},
      {"\x81\xE0", true},   {"\x87\x40", false},   {"\xED\x40", false}, {"\xEE\xFC", false},
      {"\xF0\x40", false},  {"\xF9\xFC", false},   {"\xFA\x40", false}, {"\xFC\x4B", false},
  };
  for (const auto& [bytes, fits] : cases) {
    EXPECT_EQ(FitsCharset(bytes, Charset::kJis0208), fits) << std::hex
                                                          << (static_cast<unsigned char>(bytes[0]) + 0);
    EXPECT_TRUE(FitsCharset(bytes, Charset::kCp932));
  }
}

}  // namespace
}  // namespace zuvikan
