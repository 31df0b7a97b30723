// Notices for the player while the game is in front: kept, and shown once the tool is.
#include <windows.h>

#include "win32/ZuvikanMain.h"
#include "win32/error_report.h"
#include "win32/wide.h"

namespace zuvikan {

// Without taking the focus from the game: the tool's caption and taskbar button flash until
// the tool is next brought to the front, and the notice is shown then. Notices that come
// meanwhile are kept together, each once.
void TMainForm::NotifyInBackground(const std::wstring& notice) {
  if (pending_notice_.find(notice) == std::wstring::npos) {
    pending_notice_ += (pending_notice_.empty() ? L"" : L"\r\n\r\n") + notice;
  }
  FLASHWINFO flash = {};
  flash.cbSize = sizeof(flash);
  flash.hwnd = handle_;
  flash.dwFlags = FLASHW_ALL | FLASHW_TIMERNOFG;
  FlashWindowEx(&flash);
}

void TMainForm::ShowPendingNotice() {
  const std::wstring notice = pending_notice_;
  pending_notice_.clear();
  if (!notice.empty())
    MessageBoxW(handle_, notice.c_str(), kErrorBoxCaption, MB_OK | MB_ICONWARNING);
}

void TMainForm::WarnPlayer(const std::u16string& warning) {
  if (warning.empty()) return;
  if (IsSelfForeground()) {
    MessageBoxW(handle_, ToW(warning).c_str(), kErrorBoxCaption, MB_OK | MB_ICONWARNING);
  } else {
    NotifyInBackground(ToW(warning));
  }
}

}  // namespace zuvikan
