// The conversion options the phrase tests convert with: the sample's rescue and Japanese forms
// on the built-in variant data, and the built-in phrase tables, phrases as asked.
#pragma once

#include "builtin/phrase_table.h"
#include "builtin/variant_data.h"
#include "core/variant_rescue.h"

namespace zuvikan {

inline TranslateOptions BuiltinPhraseOptions(bool phrases) {
  static const BuiltinVariantData variants;
  TranslateOptions options;
  options.VariantRescue = true;
  options.JapaneseForms = true;
  options.Variants = &variants;
  options.Phrases = phrases;
  options.PhraseData = &BuiltinPhraseTables();
  return options;
}

}  // namespace zuvikan
