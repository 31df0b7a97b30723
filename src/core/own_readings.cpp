// The player's own readings: one configuration value checked and split into kanji and kana.
#include "core/own_readings.h"

#include "core/errors.h"
#include "core/kana.h"

namespace zuvikan {

bool SplitOwnEntry(const std::u16string& text, std::u16string& left, std::u16string& right) {
  const size_t colon = text.find_first_of(u":\uFF1A");
  if (colon == std::u16string::npos || colon == 0 || colon + 1 >= text.size()) return false;
  for (size_t i = 0; i < colon; ++i) {
    if (text[i] <= 0x20) return false;
  }
  left = text.substr(0, colon);
  right = text.substr(colon + 1);
  return true;
}

bool TryParseOwnReading(const std::u16string& text, OwnReading& reading) {
  bool valid = SplitOwnEntry(text, reading.Kanji, reading.Kana);
  // Only kana that Shift-JIS holds: any other would reach the game as "?" or as another kana.
  for (size_t i = 0; valid && i < reading.Kana.size(); ++i) valid = IsShiftJisKana(reading.Kana[i]);
  return valid;
}

// The value is widened alone, as the other configuration errors do: a value ending in a lead
// byte must not take the closing quote with it.
AppError OwnReadingError(const std::u16string& text) {
  return AppError::Wide(u"'" + text + u"' is not a valid reading");
}

OwnReading ParseOwnReading(const std::string& value,
                           const std::function<std::u16string(const std::string&)>& widen) {
  const std::u16string text = value.empty() ? std::u16string() : widen(value);
  OwnReading reading;
  if (!TryParseOwnReading(text, reading)) throw OwnReadingError(text);
  return reading;
}

}  // namespace zuvikan
