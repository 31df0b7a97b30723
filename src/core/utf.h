// UTF-8 <-> UTF-16 helpers for literals, test output and generated data.
#pragma once

#include <string>

namespace zuvikan {

// Invalid input never throws: unpaired surrogates and bad bytes become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);
// Where strict UTF-8 first fails from `start` (a bad, overlong, surrogate or cut-off sequence),
// or npos: the test of files that may be UTF-8 or the system's code page.
size_t FirstBadUtf8(const std::string& bytes, size_t start = 0);
enum class ByteOrder { kLittleEndian, kBigEndian };
// UTF-16 bytes from `start` on, as text; a lone last byte is left out.
std::u16string Utf16BytesToText(const std::string& bytes, size_t start = 0,
                                ByteOrder order = ByteOrder::kLittleEndian);
std::string TextToUtf16Bytes(const std::u16string& text,
                             ByteOrder order = ByteOrder::kLittleEndian);
// Convenience for literals in code and tests: UTF-8 "..." in, UTF-16 out.
inline std::u16string U16(const char* utf8) { return Utf8ToUtf16(utf8); }

}  // namespace zuvikan
