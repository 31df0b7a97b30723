// The system's hot key table for the main window: what the core's registration plan registers.
#pragma once

#include <windows.h>

#include "core/hot_key_registration.h"

namespace zuvikan {

class SystemHotKeyTable : public HotKeyTable {
 public:
  // The window whose queue gets the WM_HOTKEY messages.
  void SetWindow(HWND window) { window_ = window; }
  std::optional<HotKeyRefusal> Register(int id, const TMyHotKey& key) override;
  void Unregister(int id) override;

 private:
  HWND window_ = nullptr;
};

}  // namespace zuvikan
