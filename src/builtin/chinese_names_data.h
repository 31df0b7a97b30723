// Generated tables of Chinese names: kanji on-readings and family names (UTF-8, one entry a line).
#pragma once

namespace zuvikan {

// Each line: one kanji, then its on-reading in hiragana.
extern const char kChineseOnReadings[];
// Each line: one family name (one or two kanji), in traditional and Japanese forms.
extern const char kChineseFamilyNames[];

}  // namespace zuvikan
