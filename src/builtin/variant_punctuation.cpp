// Chinese punctuation that Shift-JIS lacks, and the Japanese mark that stands for it (reviewed by
// hand: each is the same mark, or the one Japanese text sets in its place).
#include <iterator>

#include "builtin/variant_data.h"

namespace zuvikan {

// Sorted by the mark replaced. Every target decodes from its code page 932 bytes to itself, so
// the box shows exactly what the game receives. Marks of code page 936 with no Japanese
// counterpart (¤ ˇ ∏ ∷ ≈ ≌ ≮ ≯, the vertical forms) are left without one.
extern const VariantLink kPunctuationLinks[] = {
    {0x2014, 0x2015},  // — ―: the dash of JIS X 0208, which code page 932 reads as U+2015
    {0x2016, 0x2225},  // ‖ ∥: JIS X 0208's double vertical line, U+2225 in code page 932
    {0x2022, 0x30FB},  // • ・: a bullet or separator between the parts of a foreign name
    {0x2027, 0x30FB},  // ‧ ・: the interpunct of traditional-Chinese texts
    {0x2212, 0xFF0D},  // − －: JIS X 0208's minus sign, U+FF0D in code page 932
    {0x2236, 0xFF1A},  // ∶ ：: code page 936's colon-shaped ratio sign, typed as a colon
    {0x2264, 0x2266},  // ≤ ≦: the Japanese form of the sign
    {0x2265, 0x2267},  // ≥ ≧
    {0x22EF, 0x2026},  // ⋯ …: the centred ellipsis of traditional-Chinese typesetting
    {0x3016, 0x3010},  // 〖 【: the white lenticular bracket, set black in Japanese
    {0x3017, 0x3011},  // 〗 】
    {0x301C, 0xFF5E},  // 〜 ～: JIS X 0208's wave dash, U+FF5E in code page 932
    {0x301E, 0x301F},  // 〞 〟: the closing double prime quotation mark (NEC row 13)
};
extern const size_t kPunctuationLinksSize = std::size(kPunctuationLinks);

}  // namespace zuvikan
