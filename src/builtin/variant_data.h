// The reviewed variant tables: modern Japanese forms and further variants of characters.
#pragma once

#include <cstddef>
#include <string>

#include "core/variant_rescue.h"

namespace zuvikan {

struct VariantLink {
  char32_t from;
  char32_t to;
};

// Generated (variant_data.cpp), each sorted by `from`; a character's links keep their order.
extern const VariantLink kJapaneseFormLinks[];
extern const size_t kJapaneseFormLinksSize;
extern const VariantLink kFurtherVariantLinks[];
extern const size_t kFurtherVariantLinksSize;
// Reviewed by hand (variant_punctuation.cpp), sorted by `from`: Chinese punctuation's Japanese
// counterparts, given as the marks' Japanese forms.
extern const VariantLink kPunctuationLinks[];
extern const size_t kPunctuationLinksSize;

class BuiltinVariantData : public VariantData {
 public:
  std::u32string JapaneseForms(char32_t c) const override;
  std::u32string FurtherVariants(char32_t c) const override;
};

}  // namespace zuvikan
