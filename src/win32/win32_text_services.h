// The Win32 implementation of the conversion core's platform services.
#pragma once

#include "builtin/name_lookup.h"
#include "builtin/proper_name_readings.h"
#include "core/convert_general.h"
#include "core/text_services.h"
#include "win32/fe_language.h"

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
  bool SystemMapsTraditional() const { return system_maps_traditional_; }
  // What reads a general's names: the input method, the built-in reader and, where
  // `proper_names` asks for it (configuration key "name_forms"), the proper-names dictionary.
  GeneralReaders Readers(bool proper_names);
  // Loads ahead what the first convert would load: the input method's server (unless the
  // reading source is the built-in reader), the charset converter and the name reader's data,
  // by converting and reading the names given; keeps no result and raises nothing.
  void WarmUp(const std::u16string& family, const std::u16string& given,
              const GeneralSettings& settings);

 private:
  void LoadCursors();

  unsigned long thread_locale_;  // read once, at program start
  // False where the system's mapping leaves simplified characters as they are (Wine): the
  // built-in table stands in.
  bool system_maps_traditional_;
  FELanguageInputMethod input_method_;
  BuiltInNameLookup name_lookup_;
  std::unique_ptr<ProperNameLookup> proper_lookup_;  // made at the first use of name_forms
  HCURSOR busy_cursor_ = nullptr;                    // from LoadCursors
  HCURSOR arrow_cursor_ = nullptr;
};

}  // namespace zuvikan
