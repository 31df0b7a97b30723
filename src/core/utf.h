// UTF-8 <-> UTF-16 helpers for literals, test output and generated data.
#pragma once

#include <string>

namespace zuvikan {

// Invalid input never throws: unpaired surrogates and bad bytes become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);
// Convenience for literals in code and tests: UTF-8 "..." in, UTF-16 out.
inline std::u16string U16(const char* utf8) { return Utf8ToUtf16(utf8); }

}  // namespace zuvikan
