// The variant rescue, the Japanese forms and the JIS X 0208 byte rule, on the scripted fake.
#include "core/variant_rescue.h"

#include <gtest/gtest.h>

#include "core/fake_text_services.h"
#include "core/jis_translate.h"
#include "core/rescue_display.h"

namespace zuvikan {
namespace {

// Every unit has a form except these (and the surrogates).
FakeTextServices MakeServices() {
  // `traditional` maps typed characters to their traditional forms, and `no_form` lists what fails
  // to convert. Together they set up the situations under test: 说 fails both as typed and as 說, so
  // only a variant can save it, while 甲 converts as typed but its mapped 甴 does not.
  FakeTextServices services;
  services.traditional = {{u'说', u'說'}, {u'关', u'關'}, {u'孙', u'孫'},
                          {u'权', u'權'}, {u'刘', u'劉'}, {u'备', u'備'},
                          {u'吴', u'吳'}, {u'锈', u'鏽'}, {u'甲', u'甴'}};
  services.no_form = {u'说', u'說', u'她', u'吴', u'吳', u'锈', u'鏽', u'甴'};
  return services;
}

// A small table keyed by the traditional character, apart from U+2000B, which the services leave
// unmapped. 她 is missing on purpose of the cases that expect no candidate, and 劉 and 備 have no
// Japanese form here, so they must come through unchanged.
class FakeVariants : public VariantData {
 public:
  std::u32string JapaneseForms(char32_t c) const override {
    switch (c) {
      case U'說':
        return U"説";
      case U'吳':
        return U"呉";
      case U'關':
        return U"関";
      case U'權':
        return U"権";
      case U'甴':
        return U"呉";  // only there to lose against the character as typed
      default:
        return U"";
    }
  }
  std::u32string FurtherVariants(char32_t c) const override {
    switch (c) {
      case U'鏽':
        return U"銹";
      case U'\U0002000B':
        return U"丈";
      default:
        return U"";
    }
  }
};

// The options hold only a pointer to this, so it has to outlive each TranslateOptions made below.
const FakeVariants kVariants;

struct Outcome {
  TJISTranslate record;
  int beeps;
};

// Builds fresh services for each run, so the beeps counted belong to this one translation.
Outcome Translate(const std::u16string& source, TranslateOptions options) {
  FakeTextServices services = MakeServices();
  Outcome out{{}, 0};
  TranslateText(services, source, false, true, false, out.record, NamePart::kUnknown, options);
  out.beeps = services.Count("Beep");
  return out;
}

TranslateOptions Rescue() {
  TranslateOptions options;
  options.VariantRescue = true;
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

// Each source here has a character that fails in both attempts, save the last, which converts at
// once. In 甲说 the typed 甲 must beat 呉, the Japanese form the fake offers for 甴. The text as typed
// can't win whole there, since 说 has no form either.
TEST(VariantRescue, RescuesEachPositionWithTheFirstCandidateThatConverts) {
  const RescueCase cases[] = {
      {"Japanese form", u"说明", u"説明", {{u"說", u"説"}}, clRescued, 0},
      {"further variant", u"锈", u"銹", {{u"鏽", u"銹"}}, clRescued, 0},
      {"typed form before variants",
       u"甲说",
       u"甲説",
       {{u"甴", u"甲"}, {u"說", u"説"}},
       clRescued,
       0},
      {"character outside the BMP as one",
       u"说\U0002000B",
       u"説丈",
       {{u"說", u"説"}, {u"\U0002000B", u"丈"}},
       clRescued,
       0},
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
    // Red and `HasUnmapped` must agree: a text with every gap rescued takes clRescued and is not
    // flagged.
    EXPECT_EQ(out.record.HasUnmapped, c.color == clRed);
    EXPECT_EQ(out.beeps, c.beeps);
  }
  Outcome out = Translate(u"说明", Rescue());
  // The encoded bytes must come from the rescued text, not from the traditional form that failed.
  EXPECT_EQ(out.record.JISText, MakeServices().Encode(u"説明"));
  EXPECT_EQ(SubstitutionTip(out.record), u"說\u2192説");
}

// `Variants` is set but `VariantRescue` is not, so merely having the tables must change nothing.
// Each source is compared with a call that leaves the options at their defaults, on its own
// services so that the beeps don't mix.
TEST(VariantRescue, OffKeepsTheTwoAttemptsByteForByte) {
  TranslateOptions off;
  off.Variants = &kVariants;
  for (std::u16string source : {u"说明", u"说她明", u"?", u"关羽", u"甲", u"甲说", u"\U0002000B"}) {
    FakeTextServices plain = MakeServices();
    TJISTranslate expected;
    TranslateText(plain, source, false, true, false, expected);
    Outcome out = Translate(source, off);
    EXPECT_EQ(out.record.JISText, expected.JISText);
    EXPECT_EQ(out.record.Text, expected.Text);
    EXPECT_EQ(out.record.HasUnmapped, expected.HasUnmapped);
    EXPECT_TRUE(out.record.Substitutions.empty());
    EXPECT_EQ(out.beeps, plain.Count("Beep"));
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
  // Rescuing the one position would also give 甲, but with an entry for 甴 to 甲. The empty list is
  // what shows that the second attempt won.
  EXPECT_TRUE(out.record.Substitutions.empty());
  EXPECT_EQ(TranslationColor(out.record), clWindowText);
}

// The rescue is off here, so changes such as 關 to 関 come from the Japanese forms alone. They are
// not reported as rescues: the color stays clWindowText. The last source is already traditional
// and must end the same as 关羽.
TEST(JapaneseForms, WritesEachCharacterInItsJapaneseFormWhenThatConverts) {
  TranslateOptions forms;
  forms.JapaneseForms = true;
  forms.Variants = &kVariants;
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"关羽", u"関羽"}, {u"孙权", u"孫権"}, {u"刘备", u"劉備"}, {u"關羽", u"関羽"}};
  for (const auto& [source, text] : cases) {
    Outcome out = Translate(source, forms);
    EXPECT_EQ(out.record.Text, text);
    EXPECT_EQ(out.record.JISText, MakeServices().Encode(text));
    EXPECT_EQ(TranslationColor(out.record), clWindowText);
  }
  // A character without a form is the rescue's business, not the forms'.
  Outcome out = Translate(u"说明", forms);
  EXPECT_EQ(out.record.Text, u"?明");
  EXPECT_EQ(out.beeps, 1);
}

// The double-byte cases sit on both sides of the excluded leads: 81 and 88 around 87, EA below ED,
// then F0 up to FC. Single bytes pass, even B1, and under kCp932 every case fits.
TEST(Jis0208, FitsOnlyOutsideTheExtensionRows) {
  const std::pair<std::string, bool> cases[] = {
      {"A", true},         {"\xB1", true},      {"\x88\x9F", true},  {"\xEA\xA4", true},
      {"\x81\xE0", true},  {"\x87\x40", false}, {"\xED\x40", false}, {"\xEE\xFC", false},
      {"\xF0\x40", false}, {"\xF9\xFC", false}, {"\xFA\x40", false}, {"\xFC\x4B", false},
  };
  for (const auto& [bytes, fits] : cases) {
    // Adding 0 promotes the byte to int, so a failure prints its hex value and not a raw
    // character.
    EXPECT_EQ(FitsCharset(bytes, Charset::kJis0208), fits)
        << std::hex << (static_cast<unsigned char>(bytes[0]) + 0);
    EXPECT_TRUE(FitsCharset(bytes, Charset::kCp932));
  }
}

}  // namespace
}  // namespace zuvikan
