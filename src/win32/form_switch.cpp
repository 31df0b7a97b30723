// Switching between the tool and the game: the game is looked up afresh on every switch.
#include "win32/MyGameTools.h"
#include "win32/ZuvikanMain.h"
#include "win32/debug_trace.h"
#include "win32/os_error.h"
#include "win32/wide.h"

namespace zuvikan {

HWND FindTargetWindow(const std::u16string& exe, const std::u16string& window_class,
                      const std::u16string& title) {
  DWORD process_id = 0;
  // The process is only a gate: the window need not belong to it.
  if (!FindProcessByExe(WideToAnsi(exe), process_id)) return nullptr;
  const std::wstring class_name = ToW(window_class);
  const std::wstring window_title = ToW(title);
  return FindWindowW(class_name.c_str(), title.empty() ? nullptr : window_title.c_str());
}

bool TMainForm::IsSelfForeground() const {
  HWND foreground = GetForegroundWindow();
  // Any window of this thread counts: the form, a message box, an open menu.
  return foreground != nullptr &&
         GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId();
}

void TMainForm::SwitchForeWindow() {
  HWND game = FindTargetWindow(settings_.FTargetExe, settings_.FTargetWindowClass,
                               settings_.FTargetWindowText);
  if (IsSelfForeground()) {
    DebugTrace("Current window is active");
    if (game == nullptr) return;
    // Restoring, raising or joining the input of a game that does not read its messages waits
    // for it as long as it hangs: such a game only gets the foreground.
    if (WindowAnswers(game)) {
      ActivateWindow(game);
    } else {
      ForceForegroundWindow(game, false);
    }
    return;
  }
  DebugTrace("Current window is INactive");
  // The game goes away even when a third application is in front; the tool is never
  // minimised, and a minimised tool only becomes the foreground window. A game that does not
  // answer is left as it is, and the tool comes forward without joining anyone's input.
  const bool game_answers = game == nullptr || WindowAnswers(game);
  SwitchToWindow(game_answers ? game : nullptr, handle_, game_answers);
  FocusControl(ControlId::edText1);
}

void TMainForm::btnSwitchForeWndClick() { SwitchForeWindow(); }

}  // namespace zuvikan
