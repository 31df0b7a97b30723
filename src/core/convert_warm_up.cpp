// A convert's work run ahead on the names in the boxes, its results thrown away.
#include "core/convert_warm_up.h"

#include "core/quiet_text_services.h"

namespace zuvikan {

void WarmUpConvert(TextServices& services, NameLookup& names, NameLookup* proper_names,
                   const std::u16string& family, const std::u16string& given,
                   const GeneralSettings& settings) noexcept {
  try {
    // The input method is left out: a stand-in records what it is asked, and the reading the
    // player sees must come from the command alone.
    NoInputMethod no_input_method;
    QuietTextServices quiet(services);
    // The names' readers are what a first convert loads; the player's table and a random
    // reading load nothing of theirs.
    GeneralSettings warm = settings;
    warm.source = ReadingSource::kBuiltin;
    warm.random = false;
    warm.own_readings.clear();
    RosterRow general;
    general.family = family;
    general.given = given;
    // Whatever failed here fails again in the command, which reports it.
    ConvertGeneral(quiet, {no_input_method, names, proper_names}, general, warm);
  } catch (...) {
  }
}

}  // namespace zuvikan
