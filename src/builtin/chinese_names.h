// Chinese names in Japanese: the on-reading of each kanji and the Chinese family names.
#pragma once

#include <string>

namespace zuvikan {

// The on-reading of each kanji of `text`, joined, in hiragana; kana pass through, and so does
// any character without an on-reading.
std::u16string ChineseOnReading(const std::u16string& text);

// Whether the text is a Chinese family name (one or two kanji, traditional or Japanese form).
bool IsChineseFamilyName(const std::u16string& text);

}  // namespace zuvikan
