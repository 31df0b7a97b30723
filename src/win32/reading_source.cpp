// The reading of a kanji text.
#include "win32/reading_source.h"

namespace zuvikan {

// In progress: the input method path and the built-in reader are being built.
std::u16string ReadText(const std::u16string& text, bool, NamePart, ReadingSource) {
  return text;
}

}  // namespace zuvikan
