// Simplified to traditional characters from the built-in table; a file of its own, so that the
// Windows program, which needs only this of the built-in services, links no codec tables.
#include "builtin/traditional_map.h"

#include <algorithm>

#include "builtin/traditional_table.h"

namespace zuvikan {

std::u16string BuiltinToTraditional(const std::u16string& text) {
  // The table is searched where it lies (sorted by simplified unit): spread out over every
  // unit it took 128 KB of memory.
  const TraditionalPair* first = kTraditionalTable;
  const TraditionalPair* last = kTraditionalTable + kTraditionalTableSize;
  std::u16string out = text;
  for (char16_t& unit : out) {
    const TraditionalPair* at = std::lower_bound(
        first, last, unit,
        [](const TraditionalPair& pair, char16_t u) { return pair.simplified < u; });
    if (at != last && at->simplified == unit) unit = at->traditional;
  }
  return out;
}

}  // namespace zuvikan
