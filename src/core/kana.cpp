// Kana conversions between hiragana and katakana.
#include "core/kana.h"

namespace zuvikan {
namespace {

// The iteration marks ゝ ゞ and ヽ ヾ.
constexpr char16_t kHiraganaIterationMark = 0x309D, kHiraganaVoicedIterationMark = 0x309E;
constexpr char16_t kKatakanaIterationMark = 0x30FD, kKatakanaVoicedIterationMark = 0x30FE;

}  // namespace

std::u16string ToKatakana(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& c : out) {
    if (IsHiragana(c) || c == kHiraganaIterationMark || c == kHiraganaVoicedIterationMark) {
      c += kKatakanaOffset;
    }
  }
  return out;
}

std::u16string ToHiragana(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& c : out) {
    if ((c >= kFirstKatakana && c <= kLastKatakanaWithHiragana) || c == kKatakanaIterationMark ||
        c == kKatakanaVoicedIterationMark) {
      c -= kKatakanaOffset;
    }
  }
  return out;
}

}  // namespace zuvikan
