// UTF-16 at the Win32 edge: std::u16string in the core, wchar_t (16-bit on Windows) here.
#pragma once

#include <string>

namespace zuvikan {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wchar_t is UTF-16");

inline std::wstring ToW(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string FromW(const std::wstring& s) { return std::u16string(s.begin(), s.end()); }
inline std::u16string FromW(const wchar_t* s, size_t n) {
  return std::u16string(reinterpret_cast<const char16_t*>(s), n);
}

}  // namespace zuvikan
