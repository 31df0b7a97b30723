// The shell's and the common dialogs' calls that the roster makes, their libraries loaded from
// the system folder at the first call: a run that opens no roster never maps them (under Wine
// about 1.4 MB with what they load in turn).
#pragma once

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include <string>

namespace zuvikan {

// What DragAcceptFiles does: the window takes files dropped on it (WM_DROPFILES).
void AcceptDroppedFiles(HWND window);
// The first file of a drop, the drop finished; raises the system's error where the shell's
// library cannot be had.
std::wstring FirstDroppedFile(HDROP drop);
// GetOpenFileNameW and GetSaveFileNameW; raise the system's error where the common dialogs'
// library cannot be had.
bool ShowOpenFileDialog(OPENFILENAMEW& dialog);
bool ShowSaveFileDialog(OPENFILENAMEW& dialog);

}  // namespace zuvikan
