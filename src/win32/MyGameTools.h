// Finding the game's process, and putting a window to the front or away.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

// True when a running process's executable file name (no folder) equals `exe_name`, ignoring
// letter case; `process_id` receives the first such process, or 0.
bool FindProcessByExe(const std::string& exe_name, DWORD& process_id);
// As long as the system itself waits before it calls a window not responding.
constexpr UINT kAnswerWaitMs = 5000;

// Sends `message` to another thread's `window` and waits for it to be handled, at most
// `wait_ms`, and not at all when the system already takes that thread for hung. False when it
// was not handled (in time, or the window is gone). With `ansi`, a character message's wParam
// is a byte of the sender's code page (SendMessageTimeoutA), else a UTF-16 unit.
bool SendWithinWait(HWND window, UINT message, WPARAM wparam, UINT wait_ms, bool ansi = false);
// Whether this process runs under Wine: its ntdll exports wine_get_version. Asked once.
bool RunsUnderWine();
// Whether `window`'s thread reads its messages: it handles WM_NULL within kAnswerWaitMs.
bool WindowAnswers(HWND window);

// Makes `window` the foreground window, true as far as the last SetForegroundWindow reports.
// With `join_input`, the foreground window's thread and the window's share input state for the
// attempt, which waits for as long as either thread does not read its messages.
bool ForceForegroundWindow(HWND window, bool join_input = true);
// Minimises `away` (a null window is left alone) and brings `front` to the foreground.
bool SwitchToWindow(HWND away, HWND front, bool join_input = true);
// Restores, raises and brings `window` to the foreground.
bool ActivateWindow(HWND window);

}  // namespace zuvikan
