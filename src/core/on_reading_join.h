// Two kanji's on-readings joined as one word joins them.
#pragma once

#include <string>

namespace zuvikan {

// `left` and `right` joined, both on-readings in hiragana: a final つ or ち of two kana or more
// before k, s, t or h becomes a small っ, h turning to p (実休 じっきゅう, 一刀 いっとう, 吉甫
// きっぽ), and so does a final く before k (六角 ろっかく, 独孤 どっこ).
std::u16string JoinOnReadings(const std::u16string& left, const std::u16string& right);

}  // namespace zuvikan
