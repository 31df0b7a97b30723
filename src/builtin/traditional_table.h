// The generated simplified-to-traditional table (traditional_table.cpp).
#pragma once

#include <cstddef>

namespace zuvikan {

struct TraditionalPair {
  char16_t simplified;
  char16_t traditional;
};

// Sorted by simplified unit, each unit once; a unit not listed has no other traditional form.
extern const TraditionalPair kTraditionalTable[];
extern const size_t kTraditionalTableSize;

}  // namespace zuvikan
