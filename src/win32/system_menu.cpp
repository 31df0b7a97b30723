// The window's system menu (Alt+Space): the tool's own items below the system's.
#include <windows.h>

#include "win32/ZuvikanMain.h"

namespace zuvikan {

namespace {

// System command ids keep their low four bits clear and stay below the system's own (0xF000).
constexpr UINT kOpenRosterCommand = 0x0100;
constexpr UINT kSettingsCommand = 0x0110;

// The letters the system's items take under Wine (R, M, S, N, X, C, A) stay free of ours.
const struct {
  UINT command;
  const wchar_t* caption;
} kSystemMenuItems[] = {
    {kOpenRosterCommand, L"打开名单(&L)…"},
    {kSettingsCommand, L"设置(&O)…"},
};

}  // namespace

void TMainForm::AddSystemMenuItems() {
  HMENU menu = GetSystemMenu(handle_, FALSE);
  // Without a system menu the items are missing, and the other ways to them remain.
  if (menu == nullptr) return;
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  for (const auto& item : kSystemMenuItems) {
    AppendMenuW(menu, MF_STRING, item.command, item.caption);
  }
}

bool TMainForm::SystemMenuCommand(WPARAM command) {
  switch (command & 0xFFF0) {
    case kOpenRosterCommand:
      ChooseRosterFile();
      return true;
    case kSettingsCommand:
      OpenSettings();
      return true;
    default:
      return false;
  }
}

}  // namespace zuvikan
