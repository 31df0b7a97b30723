// The settings window opened from the system menu: the new settings checked, saved to the file
// and put in use at once.
#include <windows.h>

#include "core/config_writer.h"
#include "core/roster_session.h"
#include "core/settings_checks.h"
#include "win32/ZuvikanMain.h"
#include "win32/config_file.h"
#include "win32/os_error.h"
#include "win32/roster_window.h"
#include "win32/scoped_flag.h"
#include "win32/settings_dialog.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

constexpr int kSlotCount = kHotKeySlotCount;
// The roster's keys have the identifiers of the window's rows 7 and 8.
constexpr int kRowCount = kSettingsSlotCount;

}  // namespace

void TMainForm::OpenSettings() {
  // The file as it stands: hand edits since the start show, and nothing after a bad line is lost.
  const SettingsWindowStart start = StartSettingsWindow(
      ReadConfigFileNow(ConfigFilePath()), FromW(kConfigFileName), settings_, &AnsiToWide);
  // The old hot keys are released first: the window's controls may then take any combination,
  // and the registration tried on saving meets only other programs.
  UnregisterHotKeys();
  if (roster_) UnregisterRosterHotKeys();
  FormSettings wanted = start.settings;
  SettingsDialogHost host;
  host.register_hot_keys = [this](const FormSettings& s) { return TryRegisterHotKeys(s); };
  host.release_hot_keys = [this](const FormSettings& s) {
    for (int row = 1; row <= kRowCount; ++row) {
      if (RowHotKey(s, row).VirtualKey != 0) UnregisterHotKey(handle_, row);
    }
  };
  host.save = [&start](const FormSettings& s) {
    if (!start.save_refusal.empty()) throw AppError::Wide(start.save_refusal);
    const std::wstring path = ConfigFilePath();
    ReplaceFileSafely(path, WriteConfig(ReadFileBeforeSaving(path), s, SystemAnsiCodec()));
  };
  bool saved = false;
  try {
    ScopedFlag open(settings_open_);
    saved = ShowSettingsDialog(handle_, font_, wanted, host);
  } catch (...) {
    RestoreHotKeys();
    throw;
  }
  if (!saved) {
    RestoreHotKeys();
    return;
  }
  settings_ = wanted;  // its hot keys are registered already
  ApplySettings();
}

// The old set again, refused as at the start if another program took it meanwhile. The roster's
// keys are their own registrations: a refused slot must not leave the open roster without them.
void TMainForm::RestoreHotKeys() {
  std::u16string refusal;
  try {
    RegisterHotKeys();
  } catch (const AppError& error) {
    refusal = ErrorText(error);
  }
  const std::u16string notice = roster_ ? RegisterRosterHotKeys() : std::u16string();
  if (!notice.empty()) refusal += (refusal.empty() ? u"" : u"\r\n\r\n") + notice;
  if (!refusal.empty()) throw AppError::Wide(refusal);
}

std::map<int, std::u16string> TMainForm::TryRegisterHotKeys(const FormSettings& wanted) {
  std::map<int, std::u16string> refused;
  for (int row = 1; row <= kRowCount; ++row) {
    const TMyHotKey& key = RowHotKey(wanted, row);
    if (key.VirtualKey == 0) continue;
    if (!RegisterHotKey(handle_, row, key.Modifiers, key.VirtualKey)) {
      const DWORD code = GetLastError();
      refused[row] = code == ERROR_HOTKEY_ALREADY_REGISTERED ? u"别的程序已占用这个组合"
                                                             : SysErrorMessage(code);
    }
  }
  for (int row = 1; row <= kRowCount; ++row) {
    // The roster's keys are only tried while no roster is open: they wait for one.
    const bool keep = refused.empty() && (row <= kSlotCount || roster_);
    if (!keep && RowHotKey(wanted, row).VirtualKey != 0 && refused.count(row) == 0) {
      UnregisterHotKey(handle_, row);
    }
  }
  return refused;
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
