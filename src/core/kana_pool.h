// Random katakana readings.
#pragma once

#include <cstdint>
#include <string>

namespace zuvikan {

// The 86 katakana U+30A1..U+30F6; empty until InitKanaPool runs.
const std::u16string& KanaPool();
// Seeds the generator and fills the pool; running it again rebuilds the same pool.
void InitKanaPool(uint64_t seed);
void InitKanaPool();  // seeded from the clock
// Empties the pool at program end.
void ClearKanaPool();
// n = length of text: n-1..2n-1 characters (at least 1 for a non-empty text), each drawn
// from pool positions 1..L-1, so the last pool character is never drawn. An empty pool is
// built on first use, so a random reading always works.
std::u16string MakeRandomReading(const std::u16string& text);

}  // namespace zuvikan
