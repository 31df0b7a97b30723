// The code page conversions of the system.
#include "win32/MyEastTranslator.h"

#include "win32/os_error.h"

namespace zuvikan {

// Lengths are always passed explicitly: the texts may hold NUL characters.
std::string WideToCodePage(UINT code_page, const std::u16string& text) {
  const wchar_t* source = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  int n = WideCharToMultiByte(code_page, 0, source, length, nullptr, 0, nullptr, nullptr);
  if (n == 0) RaiseLastOSError();
  std::string out(static_cast<size_t>(n), '\0');
  n = WideCharToMultiByte(code_page, 0, source, length, &out[0], n, nullptr, nullptr);
  if (n == 0) RaiseLastOSError();
  out.resize(static_cast<size_t>(n));
  return out;
}

std::u16string CodePageToWide(UINT code_page, const std::string& bytes) {
  const int length = static_cast<int>(bytes.size());
  int n = MultiByteToWideChar(code_page, 0, bytes.data(), length, nullptr, 0);
  if (n == 0) RaiseLastOSError();
  std::u16string out(static_cast<size_t>(n), u'\0');
  n = MultiByteToWideChar(code_page, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(&out[0]),
                          n);
  if (n == 0) RaiseLastOSError();
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string WideToSJIS(const std::u16string& text) { return WideToCodePage(932, text); }

std::u16string SJISToWide(const std::string& bytes) { return CodePageToWide(932, bytes); }

}  // namespace zuvikan
