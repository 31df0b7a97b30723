// A modal dialog without a resource: an empty template whose procedure makes the controls.
#include "win32/modal_dialog.h"

#include "win32/os_error.h"

namespace zuvikan {

INT_PTR RunModalDialog(HWND owner, DLGPROC proc, LPARAM param) {
  // DLGTEMPLATE, then empty menu, class and title: DWORD-aligned, as the system wants it.
  struct alignas(4) Template {
    DLGTEMPLATE dialog;
    WORD menu, window_class, title;
  } empty = {};
  empty.dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  empty.dialog.cx = 100;
  empty.dialog.cy = 50;
  const INT_PTR result =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.dialog, owner, proc, param);
  if (result == -1) RaiseLastOSError();
  return result;
}

void PlaceDialog(HWND dialog, int client_width, int client_height) {
  RECT frame = {0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HWND owner = GetWindow(dialog, GW_OWNER);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTONEAREST),
                  &monitor);
  const RECT& area = monitor.rcWork;
  const int left = area.left + ((area.right - area.left) - width) / 2;
  const int top = area.top + ((area.bottom - area.top) - height) / 2;
  SetWindowPos(dialog, nullptr, left > area.left ? left : area.left,
               top > area.top ? top : area.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace zuvikan
