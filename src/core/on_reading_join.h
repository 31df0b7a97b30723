// Two kanji's on-readings joined as one word joins them.
#pragma once

#include <cstddef>
#include <string>

namespace zuvikan {

// `left` and `right` joined, both on-readings in hiragana: a final つ or ち of two kana or more
// before k, s, t or h becomes a small っ, h turning to p (実休 じっきゅう, 一刀 いっとう, 吉甫
// きっぽ), and so does a final く before k (六角 ろっかく, 独孤 どっこ).
std::u16string JoinOnReadings(const std::u16string& left, const std::u16string& right);

// Appends the on-reading `on` to `reading`, whose last `tail` units are the on-reading before
// it (0: none), joined to that one as JoinOnReadings joins them.
void AppendOnReading(std::u16string& reading, size_t tail, const std::u16string& on);

}  // namespace zuvikan
