// The system's hot key table for the main window.
#include "win32/system_hot_key_table.h"

#include "win32/os_error.h"

namespace zuvikan {

std::optional<HotKeyRefusal> SystemHotKeyTable::Register(int id, const TMyHotKey& key) {
  if (RegisterHotKey(window_, id, key.Modifiers, key.VirtualKey)) return std::nullopt;
  const DWORD code = GetLastError();
  return HotKeyRefusal{code == ERROR_HOTKEY_ALREADY_REGISTERED, SysErrorMessage(code),
                       OSErrorMessage(code)};
}

void SystemHotKeyTable::Unregister(int id) { UnregisterHotKey(window_, id); }

}  // namespace zuvikan
