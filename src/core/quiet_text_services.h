// The platform services without their beep and busy cursor, for conversions the player only
// looks at (the roster list, its export, the warm-up).
#pragma once

#include <memory>
#include <string>

#include "core/text_services.h"

namespace zuvikan {

class QuietTextServices : public TextServices {
 public:
  explicit QuietTextServices(TextServices& inner) : inner_(inner) {}
  std::u16string MapToTraditional(const std::u16string& text) override {
    return inner_.MapToTraditional(text);
  }
  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override {
    return inner_.CreateCharsetConverter();
  }
  std::string WideToSJIS(const std::u16string& text) override { return inner_.WideToSJIS(text); }
  std::u16string SJISToWide(const std::string& bytes) override { return inner_.SJISToWide(bytes); }
  std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) override {
    return inner_.GetReading(text, katakana, part);
  }
  void Beep() override {}
  void SetBusyCursor(bool) override {}

 private:
  TextServices& inner_;
};

}  // namespace zuvikan
