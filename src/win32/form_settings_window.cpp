// The settings window opened from the system menu: the new settings checked, saved to the file
// and put in use at once.
#include <windows.h>

#include "core/config_writer.h"
#include "core/hot_key_registration.h"
#include "core/settings_checks.h"
#include "win32/ZuvikanMain.h"
#include "win32/config_file_disk.h"
#include "win32/os_error.h"
#include "win32/roster_window.h"
#include "win32/scoped_flag.h"
#include "win32/settings_dialog.h"
#include "win32/wide.h"

namespace zuvikan {

void TMainForm::OpenSettings() {
  // The file as it stands: hand edits since the start show, and a bad line is passed over and
  // named, the lines after it read.
  const SettingsWindowStart start = StartSettingsWindow(
      ReadConfigFileNow(ConfigFilePath()), FromW(kConfigFileName), settings_, &AnsiToWide);
  // The old hot keys are released first: the window's controls may then take any combination,
  // and the registration tried on saving meets only other programs.
  UnregisterSlotHotKeys(hot_keys_, settings_);
  if (roster_) UnregisterRosterHotKeys(hot_keys_);
  FormSettings wanted = start.settings;
  SettingsDialogHost host;
  host.register_hot_keys = [this](const FormSettings& s) {
    return TrySettingsHotKeys(hot_keys_, s, roster_ != nullptr);
  };
  host.release_hot_keys = [this](const FormSettings& s) { ReleaseSettingsHotKeys(hot_keys_, s); };
  host.notice = start.notice;
  host.save = [this, &start](const FormSettings& s) {
    if (!start.save_refusal.empty()) throw AppError::Wide(start.save_refusal);
    const std::wstring path = ConfigFilePath();
    ReplaceFileSafely(path, WriteConfig(ReadFileBeforeSaving(path), s, SystemAnsiCodec()),
                      !settings_saved_);
    settings_saved_ = true;
  };
  bool saved = false;
  try {
    ScopedFlag open(settings_open_);
    saved = ShowSettingsDialog(handle_, font_, wanted, host);
  } catch (...) {
    RestoreHotKeys(hot_keys_, settings_, roster_ != nullptr);
    throw;
  }
  if (!saved) {
    RestoreHotKeys(hot_keys_, settings_, roster_ != nullptr);
    return;
  }
  settings_ = wanted;  // its hot keys are registered already
  ApplySettings();
}

void TMainForm::ApplySettings() {
  ShowSwitchKeyName();
  SendMessageW(Control(ControlId::rbHira), BM_SETCHECK, settings_.FDefaultHira ? BST_CHECKED : 0,
               0);
  SendMessageW(Control(ControlId::rbKata), BM_SETCHECK, settings_.FDefaultHira ? 0 : BST_CHECKED,
               0);
  SendMessageW(Control(ControlId::cbRandomHira), BM_SETCHECK,
               settings_.FDefaultRandom ? BST_CHECKED : 0, 0);
  // An open roster's rows are converted again as the new settings convert them (its cache
  // drops rows converted under others), for the list and the export.
  if (roster_window_) roster_window_->RedrawAll();
  // The preset menu is made anew from the names.
  if (Edit1PM != nullptr) DestroyMenu(Edit1PM);
  Edit1PM = nullptr;
  preset_items_.clear();
  AddPresetMenuItems();
}

}  // namespace zuvikan
