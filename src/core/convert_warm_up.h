// A convert's work run ahead on the names in the boxes, its results thrown away, so that what
// a first convert would load (the charset converter, the name reader's data) is loaded before
// the player's first convert.
#pragma once

#include <string>

#include "core/convert_general.h"

namespace zuvikan {

// Converts `family` and `given` as the convert command would under `settings` and reads them
// with the name readers (`proper_names` where the settings ask for it); never asks the input
// method, never sets the cursor or beeps, keeps nothing and raises nothing: a failure is the
// command's to report, at its turn.
void WarmUpConvert(TextServices& services, NameLookup& names, NameLookup* proper_names,
                   const std::u16string& family, const std::u16string& given,
                   const GeneralSettings& settings) noexcept;

}  // namespace zuvikan
