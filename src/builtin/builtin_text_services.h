// The platform services from built-in tables: always in the native build, and the stand-in
// pieces the Windows program uses where the system lacks them.
#pragma once

#include <functional>
#include <string>

#include "builtin/traditional_map.h"
#include "core/errors.h"
#include "core/text_services.h"

namespace zuvikan {

// What the system raises for an empty input to its conversions.
AppError InvalidParameterError();

class BuiltinTextServices : public TextServices {
 public:
  using ReadingFunction =
      std::function<std::u16string(const std::u16string& text, bool katakana, NamePart part)>;

  // Readings come from `reader`; without one, GetReading raises "No reading source".
  explicit BuiltinTextServices(ReadingFunction reader = nullptr) : reader_(std::move(reader)) {}

  // Like the system's mapping, an empty text is an invalid parameter.
  std::u16string MapToTraditional(const std::u16string& text) override;
  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override;
  std::string WideToSJIS(const std::u16string& text) override;
  std::u16string SJISToWide(const std::string& bytes) override;
  std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) override;
  // No sound and no cursor here: both are counted, for tests and tools.
  void Beep() override { ++beeps_; }
  void SetBusyCursor(bool busy) override { busy_ = busy; }
  int beeps() const { return beeps_; }
  bool busy() const { return busy_; }

 private:
  ReadingFunction reader_;
  int beeps_ = 0;
  bool busy_ = false;
};

}  // namespace zuvikan
