// Simplified to traditional characters from the built-in table; a file of its own, so that the
// Windows program, which needs only this of the built-in services, links no codec tables.
#include "builtin/traditional_map.h"

#include <vector>

#include "builtin/traditional_table.h"

namespace zuvikan {
namespace {

const std::vector<char16_t>& TraditionalTable() {
  static const std::vector<char16_t> table = [] {
    std::vector<char16_t> t(0x10000);
    for (size_t u = 0; u < t.size(); ++u) t[u] = static_cast<char16_t>(u);
    for (size_t i = 0; i < kTraditionalTableSize; ++i) {
      t[kTraditionalTable[i].simplified] = kTraditionalTable[i].traditional;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::u16string BuiltinToTraditional(const std::u16string& text) {
  const std::vector<char16_t>& table = TraditionalTable();
  std::u16string out = text;
  for (char16_t& unit : out) unit = table[unit];
  return out;
}

}  // namespace zuvikan
