// The generated phrase tables handed to the conversion as they lie.
#include "builtin/phrase_table.h"

namespace zuvikan {

const PhraseTables& BuiltinPhraseTables() {
  static const PhraseTables tables = {{kChinesePhrases, kChinesePhrasesSize},
                                      {kJapanesePhrases, kJapanesePhrasesSize}};
  return tables;
}

}  // namespace zuvikan
