// The Win32 implementation of the conversion core's platform services.
#include "win32/win32_text_services.h"

#include <windows.h>

#include "core/errors.h"
#include "win32/os_error.h"
#include "win32/reading_source.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

// In progress: the per-unit MLang converter replaces this.
class WideCharConverter : public CharsetConverter {
 public:
  std::string ConvertUnit(char16_t unit) override {
    wchar_t w = static_cast<wchar_t>(unit);
    char out[8];
    int n = WideCharToMultiByte(932, 0, &w, 1, out, sizeof(out), nullptr, nullptr);
    if (n == 0) RaiseLastOSError();
    return std::string(out, static_cast<size_t>(n));
  }
};

}  // namespace

Win32TextServices::Win32TextServices() : thread_locale_(GetThreadLocale()) {}

std::u16string Win32TextServices::MapToTraditional(const std::u16string& text) {
  std::wstring source = ToW(text);
  std::wstring buffer(source.size(), L'\0');
  int n = LCMapStringW(thread_locale_, LCMAP_TRADITIONAL_CHINESE, source.data(),
                       static_cast<int>(source.size()), &buffer[0], static_cast<int>(buffer.size()));
  if (n == 0) RaiseLastOSError();
  buffer.resize(static_cast<size_t>(n));
  return FromW(buffer);
}

std::unique_ptr<CharsetConverter> Win32TextServices::CreateCharsetConverter() {
  return std::make_unique<WideCharConverter>();
}

std::string Win32TextServices::WideToSJIS(const std::u16string& text) {
  std::wstring w = ToW(text);
  int n = WideCharToMultiByte(932, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr,
                              nullptr);
  if (n == 0) RaiseLastOSError();
  std::string out(static_cast<size_t>(n), '\0');
  n = WideCharToMultiByte(932, 0, w.data(), static_cast<int>(w.size()), &out[0], n, nullptr,
                          nullptr);
  if (n == 0) RaiseLastOSError();
  return out;
}

std::u16string Win32TextServices::SJISToWide(const std::string& bytes) {
  int n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (n == 0) RaiseLastOSError();
  std::wstring out(static_cast<size_t>(n), L'\0');
  n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), &out[0], n);
  if (n == 0) RaiseLastOSError();
  return FromW(out);
}

std::u16string Win32TextServices::GetReading(const std::u16string& text, bool katakana,
                                             NamePart part) {
  return ReadText(text, katakana, part, reading_source_);
}

void Win32TextServices::Beep() { MessageBeep(0); }

void Win32TextServices::SetBusyCursor(bool busy) {
  SetCursor(LoadCursorW(nullptr, busy ? IDC_APPSTARTING : IDC_ARROW));
}

}  // namespace zuvikan
