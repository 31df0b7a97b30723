// The player's own readings: "reading=漢字:かな" configuration values, checked and widened.
#pragma once

#include <functional>
#include <string>

#include "core/errors.h"

namespace zuvikan {

// One line of the player's table: kanji as the player wrote them, kana in hiragana or katakana.
struct OwnReading {
  std::u16string Kanji;
  std::u16string Kana;
};

// `value` is everything after "reading=", 8-bit in the ANSI code page; `widen` turns it into
// UTF-16 through that code page. The kanji and the kana are separated by the first ":" (or the
// full-width "：" that a Chinese keyboard types); the kanji may hold no blank or control
// character, the kana only hiragana, katakana and "ー" that code page 932 holds (IsShiftJisKana:
// not ゔ, ゕ, ゖ, ヷ to ヺ). Anything else raises the error
// "'%s' is not a valid reading" with the whole value, widened, for %s.
// A table line's two sides, cut at the first ":" or "："; false unless both hold something and the
// left one no blank or control character.
bool SplitOwnEntry(const std::u16string& text, std::u16string& left, std::u16string& right);

OwnReading ParseOwnReading(const std::string& value,
                           const std::function<std::u16string(const std::string&)>& widen);
// The same check of the value already widened, without the error: false, `reading` then
// holding nothing to use, where ParseOwnReading raises OwnReadingError(text).
bool TryParseOwnReading(const std::u16string& text, OwnReading& reading);
AppError OwnReadingError(const std::u16string& text);

}  // namespace zuvikan
