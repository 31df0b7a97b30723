// The configuration file beside the executable, and the preset menu of edText1.
#include <windows.h>
#include <windowsx.h>

#include "core/config_bytes_reader.h"
#include "win32/ZuvikanMain.h"
#include "win32/capped_file_read.h"
#include "win32/config_file_disk.h"
#include "win32/os_error.h"
#include "win32/wide.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

// Command ids of the preset items: above every control's id, within WM_COMMAND's 16 bits.
constexpr UINT kFirstPresetId = 0x1000;
static_assert(kFirstPresetId + kMaxPresetNames <= 0x10000, "preset ids fit WM_COMMAND");

}  // namespace

void TMainForm::LoadConfig() {
  const std::wstring path = ConfigFilePath();
  if (!FileExists(path)) return;
  const std::string text = ReadWholeFile(path);
  // What the lines before a failing line set reaches the menu too.
  auto use_settings = [this] { AddPresetMenuItems(); };
  try {
    ReadConfigFile(text, FromW(kConfigFileName), settings_, &AnsiToWide);
  } catch (...) {
    use_settings();
    throw;
  }
  use_settings();
}

void TMainForm::AddPresetMenuItems() {
  const auto& names = settings_.PresetNames;
  if (Edit1PM == nullptr && preset_items_.size() < names.size()) {
    Edit1PM = CreatePopupMenu();
    if (Edit1PM == nullptr) RaiseLastOSError();
  }
  for (size_t i = preset_items_.size(); i < names.size(); ++i) {
    TMyTntMenuItem item;
    item.Id = kFirstPresetId + static_cast<UINT>(i);
    item.PresetText = names[i];
    // The menu's own conventions hold for the captions: "&" marks an accelerator letter and
    // a lone "-" is a separator line.
    const bool line = item.PresetText == u"-";
    const std::wstring caption = ToW(item.PresetText);
    if (!AppendMenuW(Edit1PM, line ? MF_SEPARATOR : MF_STRING, item.Id,
                     line ? nullptr : caption.c_str())) {
      RaiseLastOSError();
    }
    preset_items_.emplace(item.Id, std::move(item));
  }
  preset_menu_attached_ = !preset_items_.empty();
}

void TMainForm::PresetMenuClick(UINT item_id) {
  auto it = preset_items_.find(item_id);
  if (it == preset_items_.end()) return;
  SetControlText(Control(ControlId::edText1), it->second.PresetText);
}

bool TMainForm::ShowPresetMenu(HWND target, LPARAM point) {
  if (!preset_menu_attached_ || target != Control(ControlId::edText1)) return false;
  POINT at = {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  if (at.x == -1 && at.y == -1) {
    // From the keyboard: at the middle of the box, where its standard menu would open.
    RECT box;
    GetWindowRect(target, &box);
    at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }
  TrackPopupMenu(Edit1PM, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, handle_,
                 nullptr);
  return true;
}

}  // namespace zuvikan
