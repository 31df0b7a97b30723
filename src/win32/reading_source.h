// The reading of a kanji text: the input method, or the built-in name reader standing in.
#pragma once

#include <string>

#include "core/form_settings.h"
#include "core/text_services.h"

namespace zuvikan {

// Raises AppError with the input method's errors when the input method is used.
// `used_input_method`, when given, tells whether the input method made the reading.
std::u16string ReadText(const std::u16string& text, bool katakana, NamePart part,
                        ReadingSource source, bool* used_input_method = nullptr);

}  // namespace zuvikan
