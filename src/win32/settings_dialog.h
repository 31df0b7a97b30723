// The settings window "Zuvikan 设置": every key of the configuration file as a control, each
// checked before anything is kept.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "core/form_settings.h"

namespace zuvikan {

// What saving needs of the main form.
struct SettingsDialogHost {
  // Registers the hot keys of `wanted` for the main window, as the start does; the slots
  // refused, each with its reason (none of the set stays registered then).
  std::function<std::map<int, std::u16string>(const FormSettings& wanted)> register_hot_keys;
  // Releases what register_hot_keys registered.
  std::function<void(const FormSettings& wanted)> release_hot_keys;
  // Writes the configuration file; raises the message for the player.
  std::function<void(const FormSettings& wanted)> save;
  // Said in red above the controls as the window opens; empty: nothing to say.
  std::u16string notice;
};

// Shows the window modal to `owner`, with the controls in `font`. True once the player saved:
// `settings` then holds what was saved, its hot keys registered and its file written.
bool ShowSettingsDialog(HWND owner, HFONT font, FormSettings& settings,
                        const SettingsDialogHost& host);

}  // namespace zuvikan
