// Finding the game's process, and putting a window to the front or away.
#include "win32/MyGameTools.h"

#include <tlhelp32.h>

#include <cstring>

#include "core/exe_file_name.h"
#include "win32/file_handle.h"

// Process names are 8-bit text in the ANSI code page: the A forms, whatever UNICODE says.
#undef Process32First
#undef Process32Next
#undef PROCESSENTRY32

namespace zuvikan {

namespace {

static_assert(sizeof(PROCESSENTRY32) == 296, "the 8-bit process record of a 32-bit build");

bool IsAnsiLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != 0; }

}  // namespace

bool FindProcessByExe(const std::string& exe_name, DWORD& process_id) {
  process_id = 0;
  // A failed snapshot is an invalid handle, on which the first fetch fails: no game.
  FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    const std::string path(entry.szExeFile, strnlen(entry.szExeFile, sizeof(entry.szExeFile)));
    const std::string name = ExeFileName(path, &IsAnsiLeadByte);
    if (CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name.data(),
                       static_cast<int>(name.size()), exe_name.data(),
                       static_cast<int>(exe_name.size())) == CSTR_EQUAL) {
      process_id = entry.th32ProcessID;
      return true;
    }
  }
  return false;
}

bool SendWithinWait(HWND window, UINT message, WPARAM wparam, UINT wait_ms, bool ansi) {
  DWORD_PTR answer = 0;
  SetLastError(0);
  const UINT flags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
  if ((ansi ? SendMessageTimeoutA(window, message, wparam, 0, flags, wait_ms, &answer)
            : SendMessageTimeoutW(window, message, wparam, 0, flags, wait_ms, &answer)) != 0) {
    return true;
  }
  // Wine keeps the lead byte of an 8-bit WM_CHAR back, to send it with its trail byte, and
  // answers 0 without an error: nothing went yet, and nothing was refused.
  return ansi && message == WM_CHAR && GetLastError() == 0 && RunsUnderWine() &&
         IsDBCSLeadByte(static_cast<BYTE>(wparam));
}

bool RunsUnderWine() {
  static const bool wine =
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

bool WindowAnswers(HWND window) { return SendWithinWait(window, WM_NULL, 0, kAnswerWaitMs); }

bool ForceForegroundWindow(HWND window, bool join_input) {
  if (GetForegroundWindow() == window) return true;
  const DWORD foreground_thread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const DWORD window_thread = GetWindowThreadProcessId(window, nullptr);
  if (!join_input || foreground_thread == window_thread) return SetForegroundWindow(window) != 0;
  // The system lets the thread that holds the input give the foreground away, so the two
  // threads share input state for the one call.
  AttachThreadInput(foreground_thread, window_thread, TRUE);
  const bool attached_result = SetForegroundWindow(window) != 0;
  AttachThreadInput(foreground_thread, window_thread, FALSE);
  if (!attached_result) return false;
  // Once more, detached, so that the change holds for the window's own thread too.
  return SetForegroundWindow(window) != 0;
}

bool SwitchToWindow(HWND away, HWND front, bool join_input) {
  if (away != nullptr) ShowWindow(away, SW_MINIMIZE);
  // Holding the front window's painting over the time slice hides the flicker of the change.
  const bool locked = LockWindowUpdate(front) != 0;
  Sleep(0);
  if (locked) LockWindowUpdate(nullptr);
  return ForceForegroundWindow(front, join_input);
}

bool ActivateWindow(HWND window) {
  ShowWindow(window, SW_RESTORE);
  BringWindowToTop(window);
  return ForceForegroundWindow(window);
}

}  // namespace zuvikan
