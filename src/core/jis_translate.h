// Chinese text to Shift-JIS kanji (and a kana reading): the conversion pipeline.
#pragma once

#include <string>
#include <utility>
#include <vector>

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
};

// Fills `translation` in place; raises AppError on failure, leaving the fields assigned before
// the failing step with their new values.
void TranslateText(TextServices& services, const std::u16string& source, bool want_reading,
                   bool hiragana, bool random_reading, TJISTranslate& translation,
                   NamePart part = NamePart::kUnknown,
                   const TranslateOptions& options = TranslateOptions());

std::u16string ToTraditional(TextServices& services, const std::u16string& text);
// Converts unit by unit through one charset converter: the bytes and their decoding.
// Under JIS X 0208 a unit whose bytes lie outside it comes out as "?" too.
std::pair<std::string, std::u16string> ConvertToJIS(TextServices& services,
                                                    const std::u16string& text,
                                                    Charset charset = Charset::kCp932);
// The marker of an unrepresentable character is "?" (U+003F) and nothing else.
bool HasUnmappedChar(const std::u16string& text);

}  // namespace zuvikan
