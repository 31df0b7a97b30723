// Chinese text to Shift-JIS kanji (and a kana reading): the conversion pipeline.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/phrase_conversion.h"
#include "core/text_services.h"
#include "core/variant_rescue.h"

namespace zuvikan {

// The result of converting one input text. Text is always SJISToWide(JISText); after a
// reading was made, Reading is always SJISToWide(JISReading).
struct TJISTranslate {
  std::string JISText;
  std::u16string Text;
  std::string JISReading;
  std::u16string Reading;
  bool HasUnmapped = false;
  bool ReadingHasUnmapped = false;
  // What the variant rescue replaced, in text order; empty when it did not run.
  std::vector<TSubstitution> Substitutions;
  // Where a phrase, a word or the general's own name wrote a character otherwise, in text order.
  std::vector<TPhraseChoice> PhraseChoices;
};

// Fills `translation` in place; raises AppError on failure, leaving the fields assigned before
// the failing step with their new values. A name part converts without the blanks around it.
void TranslateText(TextServices& services, const std::u16string& source, bool want_reading,
                   bool hiragana, bool random_reading, TJISTranslate& translation,
                   NamePart part = NamePart::kUnknown,
                   const TranslateOptions& options = TranslateOptions());

// The reading of a converted text, in katakana or hiragana.
using ReadingFunction =
    std::function<std::u16string(const std::u16string& text, bool katakana, NamePart part)>;
// The same with readings from `read` in place of the services' own.
void TranslateText(TextServices& services, const ReadingFunction& read,
                   const std::u16string& source, bool want_reading, bool hiragana,
                   bool random_reading, TJISTranslate& translation, NamePart part,
                   const TranslateOptions& options);

// Whether a conversion that leaves characters without a form beeps: the convert command does,
// a look-up that converts ahead does not.
enum class LossSound { kBeep, kSilent };

// The kanji of a non-empty text as the convert command makes them, the options applied (a
// name part's attested form among them): fills JISText, Text, HasUnmapped, Substitutions and
// PhraseChoices in place, as far as it gets before a failure.
void ConvertKanji(TextServices& services, const std::u16string& source, NamePart part,
                  const TranslateOptions& options, TJISTranslate& translation, LossSound sound);
// The text a name part converts to, as the convert command will show it; empty for an empty
// input. Whatever must match the command's result (the player's table, the other name part)
// is converted with this.
std::u16string ConvertedName(TextServices& services, const std::u16string& input, NamePart part,
                             const TranslateOptions& options);

std::u16string ToTraditional(TextServices& services, const std::u16string& text);
// Converts unit by unit through one charset converter: the bytes and their decoding.
// Under JIS X 0208 a unit whose bytes lie outside it comes out as "?" too.
std::pair<std::string, std::u16string> ConvertToJIS(TextServices& services,
                                                    const std::u16string& text,
                                                    Charset charset = Charset::kCp932);
// The marker of an unrepresentable character is "?" (U+003F) and nothing else.
bool HasUnmappedChar(const std::u16string& text);

}  // namespace zuvikan
