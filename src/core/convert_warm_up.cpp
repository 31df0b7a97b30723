// A convert's work run ahead on the names in the boxes, its results thrown away.
#include "core/convert_warm_up.h"

#include "core/jis_translate.h"
#include "core/reading_step.h"

namespace zuvikan {
namespace {

// The input method is left out: a stand-in records what it is asked, and the reading the
// player sees must come from the command alone.
class NoInputMethod : public InputMethod {
 public:
  std::u16string Reverse(const std::u16string&, bool) override {
    throw InputMethodMissing{AppError::Wide(u"")};
  }
};

}  // namespace

void WarmUpConvert(TextServices& services, NameLookup& reader, const std::u16string& family,
                   const std::u16string& given, const TranslateOptions& options) noexcept {
  try {
    NoInputMethod no_input_method;
    // A step of its own: the form's step keeps the candidates of the player's last convert.
    ReadingStep step(no_input_method, reader);
    step.StartNames(services, {}, family, given, options);
    auto read = [&](const std::u16string& input, const std::u16string& other, NamePart part) {
      TranslateOptions name_options = options;
      name_options.OtherNamePart = other;
      const std::u16string kanji = ConvertedName(services, input, part, name_options);
      if (kanji.empty()) return;
      const std::u16string reading = step.Read(kanji, false, part);
      if (!reading.empty()) services.SJISToWide(services.WideToSJIS(reading));
    };
    read(family, given, NamePart::kFamily);
    read(given, family, NamePart::kGiven);
  } catch (...) {
    // Whatever failed here fails again in the command, which reports it.
  }
}

}  // namespace zuvikan
