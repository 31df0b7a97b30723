// The generated phrase tables (phrase_table.cpp), as the conversion searches them.
#pragma once

#include <cstddef>

#include "core/phrase_mapping.h"

namespace zuvikan {

// Each sorted by `From` in UTF-16 unit order, each `From` once; `To` as long as `From`.
extern const PhraseEntry kChinesePhrases[];  // simplified to traditional
extern const size_t kChinesePhrasesSize;
extern const PhraseEntry kJapanesePhrases[];  // traditional to modern Japanese
extern const size_t kJapanesePhrasesSize;

// Both tables, for the conversion options.
const PhraseTables& BuiltinPhraseTables();

}  // namespace zuvikan
