// A convert's work run ahead on the names in the boxes, its results thrown away, so that what
// a first convert would load (the charset converter, the name reader's data) is loaded before
// the player's first convert.
#pragma once

#include <string>

#include "core/reading_candidates.h"
#include "core/text_services.h"
#include "core/variant_rescue.h"

namespace zuvikan {

// Converts `family` and `given` as the convert command would (with `options`) and reads them
// with `reader`; never asks the input method, never sets the cursor or beeps, keeps nothing
// and raises nothing: a failure is the command's to report, at its turn.
void WarmUpConvert(TextServices& services, NameLookup& reader, const std::u16string& family,
                   const std::u16string& given, const TranslateOptions& options) noexcept;

}  // namespace zuvikan
