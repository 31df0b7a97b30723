// The Win32 implementation of the conversion core's platform services.
#pragma once

#include "core/form_settings.h"
#include "core/text_services.h"

namespace zuvikan {

class Win32TextServices : public TextServices {
 public:
  Win32TextServices();
  std::u16string MapToTraditional(const std::u16string& text) override;
  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override;
  std::string WideToSJIS(const std::u16string& text) override;
  std::u16string SJISToWide(const std::string& bytes) override;
  std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) override;
  void Beep() override;
  void SetBusyCursor(bool busy) override;
  // Where readings come from (configuration key "reading_source").
  void SetReadingSource(ReadingSource source) { reading_source_ = source; }
  bool SystemMapsTraditional() const { return system_maps_traditional_; }

 private:
  ReadingSource reading_source_ = ReadingSource::kAuto;
  unsigned long thread_locale_;  // read once, at program start
  // False where the system's mapping leaves simplified characters as they are (Wine): the
  // built-in table stands in.
  bool system_maps_traditional_;
};

}  // namespace zuvikan
