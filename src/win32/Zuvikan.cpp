// The program body: start-up (one copy per user), the message loop, shutdown.
#include <windows.h>

#include "win32/ZuvikanMain.h"
#include "win32/error_report.h"
#include "win32/single_instance.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const zuvikan::SingleInstance instance_guard;
  if (!instance_guard.first()) {
    zuvikan::BringRunningCopyForward();
    return 0;
  }
  zuvikan::InitializeMainUnit();
  int exit_code = 0;
  {
    zuvikan::TMainForm MainForm;
    bool created = zuvikan::Guarded(nullptr, [&] { MainForm.CreateWindowAndControls(instance); });
    if (created) {
      MainForm.ShowMainWindow();
      MSG msg;
      while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (MainForm.PreTranslateMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      exit_code = static_cast<int>(msg.wParam);
    } else {
      exit_code = 1;
    }
  }
  zuvikan::FinalizeMainUnit();
  return exit_code;
}
