// The Win32 implementation of the conversion core's platform services.
#include "win32/win32_text_services.h"

#include <windows.h>

#include <algorithm>

#include "builtin/proper_name_readings.h"
#include "builtin/traditional_map.h"
#include "core/convert_warm_up.h"
#include "core/errors.h"
#include "win32/MyEastTranslator.h"
#include "win32/os_error.h"
#include "win32/uCodePageConverter.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

// The system's mapping with the given locale; raises when the system call fails.
std::u16string SystemToTraditional(LCID locale, const std::u16string& text) {
  std::wstring source = ToW(text);
  std::wstring buffer(source.size(), L'\0');
  int n =
      LCMapStringW(locale, LCMAP_TRADITIONAL_CHINESE, source.data(),
                   static_cast<int>(source.size()), &buffer[0], static_cast<int>(buffer.size()));
  if (n == 0) RaiseLastOSError();
  buffer.resize(static_cast<size_t>(n));
  return FromW(buffer);
}

// Whether the system maps simplified characters at all: "国" must come back as "國".
bool SystemMappingWorks(LCID locale) {
  try {
    return SystemToTraditional(locale, u"\u56FD") == u"\u570B";
  } catch (const AppError&) {
    return false;
  }
}

// The system's charset service, fed one UTF-16 code unit per call.
class MLangConverter : public CharsetConverter {
 public:
  MLangConverter() : converter_(CoMLangConvertCharset::Create()) {
    OleCheck(converter_->Initialize(kSourceCodePage, kDestinationCodePage, kConversionProperty));
  }

  std::string ConvertUnit(char16_t unit) override {
    WCHAR source = static_cast<WCHAR>(unit);
    UINT source_size = 1;
    UINT size = 0;
    OleCheck(converter_->DoConversionFromUnicode(&source, &source_size, nullptr, &size));
    std::string buffer(size, '\0');
    OleCheck(converter_->DoConversionFromUnicode(&source, &source_size,
                                                 size == 0 ? nullptr : &buffer[0], &size));
    // Never more than the buffer holds, whatever count comes back.
    buffer.resize(std::min<size_t>(size, buffer.size()));
    return buffer;
  }

 private:
  ComRef<IMLangConvertCharset> converter_;
};

}  // namespace

Win32TextServices::Win32TextServices()
    : thread_locale_(GetThreadLocale()),
      system_maps_traditional_(SystemMappingWorks(thread_locale_)) {}

std::u16string Win32TextServices::MapToTraditional(const std::u16string& text) {
  if (!system_maps_traditional_) {
    // The system's own error for an empty text, as its mapping would raise.
    if (text.empty()) RaiseOSError(ERROR_INVALID_PARAMETER);
    return BuiltinToTraditional(text);
  }
  return SystemToTraditional(thread_locale_, text);
}

std::unique_ptr<CharsetConverter> Win32TextServices::CreateCharsetConverter() {
  return std::make_unique<MLangConverter>();
}

std::string Win32TextServices::WideToSJIS(const std::u16string& text) {
  return zuvikan::WideToSJIS(text);
}

std::u16string Win32TextServices::SJISToWide(const std::string& bytes) {
  return zuvikan::SJISToWide(bytes);
}

std::u16string Win32TextServices::GetReading(const std::u16string& text, bool katakana,
                                             NamePart part) {
  // A general's names are read by the step of his conversion; this reads a text alone.
  return ReadFromSource(ReadingSource::kAuto, input_method_, name_lookup_, text, katakana, part)
      .reading;
}

GeneralReaders Win32TextServices::Readers(bool proper_names) {
  // The dictionary is inflated only when the option asks for it.
  if (proper_names && !proper_lookup_) {
    proper_lookup_ = std::make_unique<ProperNameLookup>(ProperNames::BuiltIn(), name_lookup_);
  }
  return {input_method_, name_lookup_, proper_lookup_.get()};
}

void Win32TextServices::WarmUp(const std::u16string& family, const std::u16string& given,
                               const GeneralSettings& settings) {
  if (settings.source != ReadingSource::kBuiltin) LoadFELanguageServer();
  LoadCursors();
  // The system readies a cursor for the screen when it is first set; set back at once, the
  // cursor in force is all that shows.
  SetCursor(SetCursor(busy_cursor_));
  const GeneralReaders readers = Readers(settings.proper_names);
  WarmUpConvert(*this, readers.names, readers.proper_names, family, given, settings);
}

void Win32TextServices::Beep() { MessageBeep(0); }

void Win32TextServices::LoadCursors() {
  // The system's cursors are shared and never freed: loaded once, by the warm-up or else at
  // the first convert.
  if (busy_cursor_ == nullptr) busy_cursor_ = LoadCursorW(nullptr, IDC_APPSTARTING);
  if (arrow_cursor_ == nullptr) arrow_cursor_ = LoadCursorW(nullptr, IDC_ARROW);
}

void Win32TextServices::SetBusyCursor(bool busy) {
  LoadCursors();
  SetCursor(busy ? busy_cursor_ : arrow_cursor_);
}

}  // namespace zuvikan
