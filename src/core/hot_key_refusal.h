// What the player is told when the system refuses a hot key at start-up.
#pragma once

#include <string>

#include "core/form_settings.h"

namespace zuvikan {

// The configuration key of a slot: "hotkey1" to "hotkey5", "hotkey_switch" for slot 6.
std::string SlotConfigKey(int slot);

// Names the refused slot's line as the configuration writes it, and every slot left off with
// it: registration stops at the first refusal, so that slot and each later one in use.
// `taken`: another program holds the combination (the usual cause), which the player can fix.
// A slot set to the combination of an earlier one is named as such, with that earlier slot.
std::u16string RefusedHotKeyNote(const FormSettings& settings, int slot, bool taken);

// The player's notice when a roster key cannot be registered (`next`: roster_next, else
// roster_prev); `system_message`: the system's text for the refusal. A key taken while a slot
// or roster_next, registered before it, has its combination is named with that line.
std::u16string RefusedRosterKeyNote(const FormSettings& settings, bool next, bool taken,
                                    const std::u16string& system_message);

}  // namespace zuvikan
