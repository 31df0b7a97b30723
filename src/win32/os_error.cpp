// Errors of system calls and COM statuses.
#include "win32/os_error.h"

#include <cstdio>

#include "win32/wide.h"

namespace zuvikan {

std::u16string SysErrorMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                    FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                                nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::u16string text;
  if (buffer != nullptr) {
    while (length > 0 && (buffer[length - 1] <= 32 || buffer[length - 1] == L'.')) --length;
    text = FromW(buffer, length);
    LocalFree(buffer);
  }
  return text;
}

std::u16string OSErrorMessage(DWORD code) {
  if (code == 0) return u"A call to an OS function failed";
  return SystemError(code, SysErrorMessage(code)).wide();
}

void RaiseOSError(DWORD code) { throw AppError::Wide(OSErrorMessage(code)); }

void RaiseLastOSError() { RaiseOSError(GetLastError()); }

AppError OleError(HRESULT status) {
  std::u16string text = SysErrorMessage(static_cast<DWORD>(status));
  if (text.empty()) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "OLE error %.8lX", static_cast<unsigned long>(status));
    text.assign(buffer, buffer + std::char_traits<char>::length(buffer));
  }
  return AppError::Wide(text);
}

void OleCheck(HRESULT status) {
  if (status < 0) throw OleError(status);
}

std::u16string AnsiToWide(const std::string& text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
  return FromW(out);
}

std::string WideToAnsi(const std::u16string& text) {
  if (text.empty()) return {};
  std::wstring w = ToW(text);
  int n = WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr,
                              nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), &out[0], n, nullptr,
                      nullptr);
  return out;
}

std::u16string ErrorText(const AppError& error) {
  return error.is_ansi() ? AnsiToWide(error.ansi()) : error.wide();
}

}  // namespace zuvikan
