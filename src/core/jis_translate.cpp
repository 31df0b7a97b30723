// Chinese text to Shift-JIS kanji: two attempts (traditional form, then the text as typed).
#include "core/jis_translate.h"

#include "core/blanks.h"
#include "core/kana_pool.h"
#include "core/name_forms.h"

namespace zuvikan {
namespace {

// Sets the busy cursor for its lifetime; the cursor goes back to the default, not to the
// cursor that was in force before.
class BusyCursor {
 public:
  explicit BusyCursor(TextServices& services) : services_(services) {
    services_.SetBusyCursor(true);
  }
  ~BusyCursor() { services_.SetBusyCursor(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  TextServices& services_;
};

void MakeReading(TextServices& services, const ReadingFunction& read, bool hiragana,
                 bool random_reading, NamePart part, TJISTranslate& translation) {
  translation.Reading = random_reading ? MakeRandomReading(translation.Text)
                                       : read(translation.Text, !hiragana, part);
  translation.JISReading = services.WideToSJIS(translation.Reading);
  translation.Reading = services.SJISToWide(translation.JISReading);
  // Tested on the reading the game will get: a kana that Shift-JIS lacks comes back as "?" and
  // must show as lost. A random reading is drawn from kana that Shift-JIS holds.
  if (!random_reading) translation.ReadingHasUnmapped = HasUnmappedChar(translation.Reading);
}

// The forms the names dictionary attests for this name part; empty when it attests none.
std::u16string AttestedNameForm(TextServices& services, const std::u16string& source, NamePart part,
                                const TranslateOptions& options) {
  if (!options.NameForms || options.Names == nullptr || part == NamePart::kUnknown) return u"";
  const bool family = part == NamePart::kFamily;
  const std::u16string other = TrimBlanks(options.OtherNamePart);
  ChosenNameForms chosen =
      ChooseNameForms(services, family ? source : other, family ? other : source, options.charset,
                      options.Variants, *options.Names);
  return family ? chosen.Family : chosen.Given;
}

// What converts of an input: a name part without the blanks around it, which the game would
// get as typed; the biography as it is.
std::u16string ConvertedInput(const std::u16string& input, NamePart part) {
  return part == NamePart::kUnknown ? input : TrimBlanks(input);
}

}  // namespace

bool HasUnmappedChar(const std::u16string& text) { return text.find(u'?') != std::u16string::npos; }

std::u16string ToTraditional(TextServices& services, const std::u16string& text) {
  return services.MapToTraditional(text);
}

std::pair<std::string, std::u16string> ConvertToJIS(TextServices& services,
                                                    const std::u16string& text, Charset charset) {
  if (text.empty()) return {};
  std::unique_ptr<CharsetConverter> converter = services.CreateCharsetConverter();
  std::string jis;
  for (char16_t unit : text) {
    std::string bytes = converter->ConvertUnit(unit);
    jis += FitsCharset(bytes, charset) ? bytes : "?";
  }
  std::u16string wide = services.SJISToWide(jis);
  return {std::move(jis), std::move(wide)};
}

void ConvertKanji(TextServices& services, const std::u16string& source, NamePart part,
                  const TranslateOptions& options, TJISTranslate& translation, LossSound sound) {
  translation.HasUnmapped = false;
  translation.Substitutions.clear();
  translation.PhraseChoices.clear();
  const Charset charset = options.charset;
  // A word of the player's beats the dictionary's form.
  const std::u16string attested =
      HoldsWord(source, options) ? u"" : AttestedNameForm(services, source, part, options);
  if (!attested.empty()) {
    translation.JISText = ConvertToJIS(services, attested, charset).first;
    translation.Text = services.SJISToWide(translation.JISText);
    return;
  }
  const bool phrases = UsesPhrases(options, part);
  std::unique_ptr<CharsetConverter> phrase_converter =
      phrases ? services.CreateCharsetConverter() : nullptr;
  PhraseMapped mapped;
  if (phrases) {
    mapped = MapPhrases(services, *phrase_converter, source, part, options);
  } else {
    mapped.Traditional = ToTraditional(services, source);
    mapped.Typed = source;
  }
  const std::u16string& traditional = mapped.Traditional;
  // The text that was converted, so that the Japanese forms can work on its characters.
  std::u16string converted = traditional;
  bool as_typed = false;
  auto first = ConvertToJIS(services, traditional, charset);
  translation.JISText = std::move(first.first);
  translation.Text = std::move(first.second);
  if (HasUnmappedChar(translation.Text)) {
    translation.HasUnmapped = true;
    auto second = ConvertToJIS(services, mapped.Typed, charset);
    if (!HasUnmappedChar(second.second)) {
      translation.JISText = std::move(second.first);
      translation.Text = std::move(second.second);
      translation.HasUnmapped = false;
      converted = mapped.Typed;
      as_typed = true;
    } else if (!options.VariantRescue) {
      if (sound == LossSound::kBeep) services.Beep();
    } else {
      RescueResult rescue = RescueVariants(*services.CreateCharsetConverter(), traditional,
                                           mapped.Typed, charset, options.Variants);
      if (!rescue.Complete && sound == LossSound::kBeep) services.Beep();
      if (!rescue.Substitutions.empty()) {
        auto rescued = ConvertToJIS(services, rescue.Text, charset);
        translation.JISText = std::move(rescued.first);
        translation.Text = std::move(rescued.second);
        translation.HasUnmapped = HasUnmappedChar(translation.Text);
        translation.Substitutions = std::move(rescue.Substitutions);
        converted = rescue.Text;
      }
    }
  }
  std::vector<PhraseSpan> spans = mapped.Spans;
  if (options.JapaneseForms) {
    std::u16string forms =
        phrases ? JapaneseFormsWithPhrases(*phrase_converter, converted, spans, options)
                : ApplyJapaneseForms(*services.CreateCharsetConverter(), converted, charset,
                                     options.Variants);
    if (forms != converted) translation.JISText = ConvertToJIS(services, forms, charset).first;
  }
  translation.Text = services.SJISToWide(translation.JISText);
  // The text as typed chose nothing: its characters are not the phrases'.
  if (phrases && !as_typed) {
    translation.PhraseChoices =
        PhraseChoicesOf(*phrase_converter, source, mapped, spans, translation.Text, options);
  }
}

void TranslateText(TextServices& services, const std::u16string& input, bool want_reading,
                   bool hiragana, bool random_reading, TJISTranslate& translation, NamePart part,
                   const TranslateOptions& options) {
  TranslateText(
      services,
      [&services](const std::u16string& text, bool katakana, NamePart read_part) {
        return services.GetReading(text, katakana, read_part);
      },
      input, want_reading, hiragana, random_reading, translation, part, options);
}

void TranslateText(TextServices& services, const ReadingFunction& read, const std::u16string& input,
                   bool want_reading, bool hiragana, bool random_reading,
                   TJISTranslate& translation, NamePart part, const TranslateOptions& options) {
  const std::u16string source = ConvertedInput(input, part);
  translation.HasUnmapped = false;
  translation.ReadingHasUnmapped = false;
  translation.Substitutions.clear();
  translation.PhraseChoices.clear();
  if (source.empty()) {
    translation.JISText.clear();
    translation.Text.clear();
    translation.JISReading.clear();
    translation.Reading.clear();
    return;
  }
  BusyCursor busy(services);
  ConvertKanji(services, source, part, options, translation, LossSound::kBeep);
  if (want_reading) MakeReading(services, read, hiragana, random_reading, part, translation);
}

std::u16string ConvertedName(TextServices& services, const std::u16string& input, NamePart part,
                             const TranslateOptions& options) {
  const std::u16string source = ConvertedInput(input, part);
  if (source.empty()) return u"";
  TJISTranslate translation;
  ConvertKanji(services, source, part, options, translation, LossSound::kSilent);
  return translation.Text;
}

}  // namespace zuvikan
