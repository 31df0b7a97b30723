// Finding the game's process, and putting a window to the front or away.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

// True when a running process's executable file name (no folder) equals `exe_name`, ignoring
// letter case; `process_id` receives the first such process, or 0.
bool FindProcessByExe(const std::string& exe_name, DWORD& process_id);
// Makes `window` the foreground window, joining the input of the foreground window's thread
// for the attempt; true as far as the last SetForegroundWindow reports.
bool ForceForegroundWindow(HWND window);
// Minimises `away` (a null window is left alone) and brings `front` to the foreground.
bool SwitchToWindow(HWND away, HWND front);
// Restores, raises and brings `window` to the foreground.
bool ActivateWindow(HWND window);

}  // namespace zuvikan
