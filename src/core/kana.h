// Kana in UTF-16: the ranges the tool works with and the conversions between the two scripts.
#pragma once

#include <string>

namespace zuvikan {

constexpr char16_t kFirstHiragana = 0x3041;         // small a
constexpr char16_t kLastHiragana = 0x3096;          // small ke
constexpr char16_t kLastShiftJisHiragana = 0x3093;  // n
constexpr char16_t kFirstKatakana = 0x30A1;         // small a
constexpr char16_t kLastKatakanaWithHiragana =
    0x30F3;  // n; ヴ, ヵ and ヶ have none in code page 932
constexpr char16_t kSmallKatakanaKe = 0x30F6;
constexpr char16_t kLastKatakana = 0x30FA;        // vo
constexpr char16_t kProlongedSoundMark = 0x30FC;  // ー
constexpr char16_t kKatakanaOffset = 0x60;        // from a hiragana to its katakana

inline bool IsHiragana(char16_t c) { return c >= kFirstHiragana && c <= kLastHiragana; }
inline bool IsKatakana(char16_t c) { return c >= kFirstKatakana && c <= kLastKatakana; }
// The kana that code page 932 holds: hiragana up to ん, katakana up to small ke, and "ー".
// It lacks ゔ, ゕ, ゖ and ヷ to ヺ: ゔ goes out as ヴ, the others as "?".
inline bool IsShiftJisKana(char16_t c) {
  return (c >= kFirstHiragana && c <= kLastShiftJisHiragana) ||
         (c >= kFirstKatakana && c <= kSmallKatakanaKe) || c == kProlongedSoundMark;
}
// CJK unified ideographs, extension A and the compatibility block.
inline bool IsKanji(char16_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// Whether a reading is written in kana alone: hiragana, katakana, their iteration marks, "ー"
// and the middle dot "・".
inline bool IsKanaText(const std::u16string& text) {
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (!IsHiragana(c) && !IsKatakana(c) && !(c >= 0x309D && c <= 0x309E) &&
        !(c >= 0x30FB && c <= 0x30FE)) {
      return false;
    }
  }
  return true;
}

// Kana conversions that stay inside code page 932: characters without a counterpart there
// (small ke, ヴ and the like) are left as they are.
std::u16string ToKatakana(const std::u16string& text);
std::u16string ToHiragana(const std::u16string& text);

}  // namespace zuvikan
