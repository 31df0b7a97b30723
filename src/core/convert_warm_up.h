// A convert's work run ahead on the names in the boxes (a stand-in general's while they are
// empty) and, with phrases on, on a stand-in biography, its results thrown away, so that what a
// first convert would load (the charset converter, the name reader's data, the phrase tables'
// pages) is loaded before the player's first convert.
#pragma once

#include <string>

#include "core/convert_general.h"

namespace zuvikan {

// Converts `family` and `given` (both empty: a stand-in general) as the convert command would
// under `settings` and reads them with the name readers (`proper_names` where the settings ask
// for it); where phrases are on, converts a stand-in biography too, after touching every entry
// of the phrase tables. Never asks the input method, never sets the cursor or beeps, keeps
// nothing and raises nothing: a failure is the command's to report, at its turn.
void WarmUpConvert(TextServices& services, NameLookup& names, NameLookup* proper_names,
                   const std::u16string& family, const std::u16string& given,
                   const GeneralSettings& settings) noexcept;

}  // namespace zuvikan
