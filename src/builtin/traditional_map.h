// Simplified to traditional characters from the built-in table.
#pragma once

#include <string>

namespace zuvikan {

// Each unit replaced by its traditional form; same length as the input, surrogates untouched.
std::u16string BuiltinToTraditional(const std::u16string& text);

}  // namespace zuvikan
