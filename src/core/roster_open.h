// Whether opening a roster must ask first: its first row replaces the input boxes.
#pragma once

#include "core/roster_reader.h"

namespace zuvikan {

// The three input boxes as a row (family, given, biography; no readings).
// True when a box holds text of the player's own: not empty, not the window's first text
// (`initial`), and not what the roster row loaded last put there (`loaded`, null when none is).
bool BoxesHoldOwnText(const RosterRow& boxes, const RosterRow& initial, const RosterRow* loaded);

// The question asked then; "是" opens the roster, "否" leaves the boxes and any open roster.
extern const char16_t kReplaceOwnTextQuestion[];

}  // namespace zuvikan
