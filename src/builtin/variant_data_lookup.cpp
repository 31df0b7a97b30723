// Looks characters up in the generated variant tables.
#include <algorithm>

#include "builtin/variant_data.h"

namespace zuvikan {
namespace {

std::u32string Lookup(const VariantLink* links, size_t size, char32_t c) {
  auto range =
      std::equal_range(links, links + size, VariantLink{c, 0},
                       [](const VariantLink& a, const VariantLink& b) { return a.from < b.from; });
  std::u32string out;
  for (auto it = range.first; it != range.second; ++it) out += it->to;
  return out;
}

}  // namespace

std::u32string BuiltinVariantData::JapaneseForms(char32_t c) const {
  return Lookup(kJapaneseFormLinks, kJapaneseFormLinksSize, c) +
         Lookup(kPunctuationLinks, kPunctuationLinksSize, c);
}

std::u32string BuiltinVariantData::FurtherVariants(char32_t c) const {
  return Lookup(kFurtherVariantLinks, kFurtherVariantLinksSize, c);
}

}  // namespace zuvikan
