// Chinese text to Shift-JIS kanji (and a kana reading): the conversion pipeline.
#pragma once

#include <string>
#include <utility>

#include "core/text_services.h"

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
};

// Fills `translation` in place; raises AppError on failure, leaving the fields assigned before
// the failing step with their new values.
void TranslateText(TextServices& services, const std::u16string& source, bool want_reading,
                   bool hiragana, bool random_reading, TJISTranslate& translation,
                   NamePart part = NamePart::kUnknown);

std::u16string ToTraditional(TextServices& services, const std::u16string& text);
// Converts unit by unit through one charset converter: the bytes and their decoding.
std::pair<std::string, std::u16string> ConvertToJIS(TextServices& services,
                                                    const std::u16string& text);
// The marker of an unrepresentable character is "?" (U+003F) and nothing else.
bool HasUnmappedChar(const std::u16string& text);

}  // namespace zuvikan
