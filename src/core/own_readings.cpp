// The player's own readings: one configuration value checked and split into kanji and kana.
#include "core/own_readings.h"

#include "core/errors.h"
#include "core/kana.h"

namespace zuvikan {

OwnReading ParseOwnReading(const std::string& value,
                           const std::function<std::u16string(const std::string&)>& widen) {
  const std::u16string text = value.empty() ? std::u16string() : widen(value);
  const size_t colon = text.find_first_of(u":\uFF1A");
  bool valid = colon != std::u16string::npos && colon > 0 && colon + 1 < text.size();
  for (size_t i = 0; valid && i < colon; ++i) valid = text[i] > 0x20;
  // Only kana that Shift-JIS holds: any other would reach the game as "?" or as another kana.
  for (size_t i = colon + 1; valid && i < text.size(); ++i) valid = IsShiftJisKana(text[i]);
  // The value is widened alone, as the other configuration errors do: a value ending in a lead
  // byte must not take the closing quote with it.
  if (!valid) throw AppError::Wide(u"'" + text + u"' is not a valid reading");
  return {text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace zuvikan
