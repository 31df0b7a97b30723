// A modal dialog without a resource: an empty template whose procedure makes the controls.
#pragma once

#include <windows.h>

namespace zuvikan {

// Runs DialogBoxIndirectParamW on an empty, captioned template; `proc` gets `param` with
// WM_INITDIALOG and creates its controls there. Returns what EndDialog was given.
INT_PTR RunModalDialog(HWND owner, DLGPROC proc, LPARAM param);

// Sizes the dialog's client area and centres the dialog on its owner's monitor.
void PlaceDialog(HWND dialog, int client_width, int client_height);

}  // namespace zuvikan
