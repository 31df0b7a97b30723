// Two kanji's on-readings joined, with the small っ Japanese words take between them.
#include "core/on_reading_join.h"

namespace zuvikan {
namespace {

constexpr char16_t kSmallTsu = u'っ';

bool StartsIn(const std::u16string& text, const std::u16string& row) {
  return !text.empty() && row.find(text[0]) != std::u16string::npos;
}

}  // namespace

std::u16string JoinOnReadings(const std::u16string& left, const std::u16string& right) {
  static const std::u16string kK = u"かきくけこ";
  static const std::u16string kSt = u"さしすせそたちつてと";
  static const std::u16string kH = u"はひふへほ";
  static const std::u16string kP = u"ぱぴぷぺぽ";
  // A one-kana reading such as ち stays whole, and the check also keeps left.back() below from
  // running on an empty string.
  if (left.size() < 2 || right.empty()) return left + right;
  const char16_t last = left.back();
  const std::u16string stem = left.substr(0, left.size() - 1) + kSmallTsu;
  if (last == u'つ' || last == u'ち') {
    if (StartsIn(right, kK) || StartsIn(right, kSt)) return stem + right;
    // The two rows run in parallel, so the index in one picks the kana in the other: きち and ほ give
    // きっ, then index 4, ぽ.
    if (StartsIn(right, kH)) return stem + kP[kH.find(right[0])] + right.substr(1);
  }
  if (last == u'く' && StartsIn(right, kK)) return stem + right;
  return left + right;
}

// `tail` must not exceed the reading's length, or the subtraction wraps around. With 0, nothing is
// replaced and `on` is appended unchanged.
void AppendOnReading(std::u16string& reading, size_t tail, const std::u16string& on) {
  const size_t at = reading.size() - tail;
  reading.replace(at, tail, JoinOnReadings(reading.substr(at), on));
}

}  // namespace zuvikan
