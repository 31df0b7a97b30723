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
std::u16string RefusedHotKeyNote(const FormSettings& settings, int slot, bool taken);

}  // namespace zuvikan
