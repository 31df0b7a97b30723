// A modal dialog without a resource: an empty template whose procedure makes the controls.
#pragma once

#include <windows.h>

#include "win32/error_report.h"

namespace zuvikan {

// Runs DialogBoxIndirectParamW on an empty, captioned template; `proc` gets `param` with
// WM_INITDIALOG and creates its controls there. Returns what EndDialog was given.
INT_PTR RunModalDialog(HWND owner, DLGPROC proc, LPARAM param);

// Sizes the dialog's client area and centres the dialog on its owner's monitor.
void PlaceDialog(HWND dialog, int client_width, int client_height);

// The procedure of a dialog object: WM_INITDIALOG's parameter is the object, and every later
// message goes to its `Handle`. No exception may cross the system's frames.
template <class Dialog>
INT_PTR CALLBACK DialogObjectProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (self == nullptr) return FALSE;
  INT_PTR result = FALSE;
  Guarded(dialog, [&] { result = self->Handle(dialog, message, wparam, lparam); });
  return result;
}

// Runs `object` as a modal dialog (see RunModalDialog) and returns what EndDialog was given.
template <class Dialog>
INT_PTR RunModalDialogObject(HWND owner, Dialog& object) {
  return RunModalDialog(owner, &DialogObjectProc<Dialog>, reinterpret_cast<LPARAM>(&object));
}

}  // namespace zuvikan
