// How a rescued result shows: its own colour, and the substitutions for the box's tooltip.
#pragma once

#include <string>

#include "core/jis_translate.h"
#include "core/result_display.h"

namespace zuvikan {

// Blue: every character has a form, but some are substitutes the player should look at.
constexpr TColor clRescued = 0x00FF0000;

// Red while "?" remains, the rescue colour when characters were substituted, else normal.
TColor TranslationColor(const TJISTranslate& translation);
// "說→説 吳→呉", then a line for each phrase choice ("后→後 kept as 后 in 皇后"); empty when
// nothing was substituted or chosen.
std::u16string SubstitutionTip(const TJISTranslate& translation);

}  // namespace zuvikan
