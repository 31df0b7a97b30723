// Chinese names in Japanese: the on-reading of each kanji, the Chinese family names, and the rule
// that tells a Chinese name from a Japanese one.
#pragma once

#include <string>

namespace zuvikan {

class NameLookup;

// The on-reading of each kanji of `text`, joined, in hiragana; kana pass through, and so does
// any character without an on-reading.
std::u16string ChineseOnReading(const std::u16string& text);

// Whether the text is a Chinese family name (one or two kanji, traditional or Japanese form).
bool IsChineseFamilyName(const std::u16string& text);

// A name reads as Chinese when its family name is a Chinese family name and either the name
// dictionary does not hold that family name, or the given name is a single kanji, or the
// dictionary does not hold the given name. Japanese names that share a family name with China
// (林, 森, 関) mostly keep a two-kanji given name the dictionary knows (林秀貞, 関一政), while
// Chinese given names are mostly one kanji (劉備, 関羽) or unknown to it (孔明, 玄徳).
// `given` may be empty: then the family name alone decides.
bool ReadsAsChineseName(const std::u16string& family, const std::u16string& given,
                        NameLookup& reader);

}  // namespace zuvikan
