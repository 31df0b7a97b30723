// The shell's and the common dialogs' calls, loaded at the first call.
#include "win32/shell_library.h"

#include "win32/os_error.h"

namespace zuvikan {

namespace {

// A system library by its full path, so that no other folder can stand in for it; loaded once
// and kept for the rest of the run.
HMODULE SystemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) RaiseLastOSError();
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  HMODULE module = LoadLibraryW(path.c_str());
  if (module == nullptr) RaiseLastOSError();
  return module;
}

template <typename Function>
Function SystemFunction(HMODULE module, const char* name) {
  FARPROC address = GetProcAddress(module, name);
  if (address == nullptr) RaiseLastOSError();
  return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

HMODULE Shell() {
  static const HMODULE module = SystemLibrary(L"shell32.dll");
  return module;
}

HMODULE CommonDialogs() {
  static const HMODULE module = SystemLibrary(L"comdlg32.dll");
  return module;
}

using FileDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

}  // namespace

void AcceptDroppedFiles(HWND window) {
  SetWindowLongPtrW(window, GWL_EXSTYLE,
                    GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
}

std::wstring FirstDroppedFile(HDROP drop) {
  using QueryFile = UINT(WINAPI*)(HDROP, UINT, wchar_t*, UINT);
  using Finish = void(WINAPI*)(HDROP);
  static const QueryFile query = SystemFunction<QueryFile>(Shell(), "DragQueryFileW");
  static const Finish finish = SystemFunction<Finish>(Shell(), "DragFinish");
  const UINT length = query(drop, 0, nullptr, 0);
  std::wstring path(static_cast<size_t>(length) + 1, L'\0');
  const UINT copied = length == 0 ? 0 : query(drop, 0, &path[0], length + 1);
  finish(drop);
  path.resize(copied);
  return path;
}

bool ShowOpenFileDialog(OPENFILENAMEW& dialog) {
  static const FileDialog open = SystemFunction<FileDialog>(CommonDialogs(), "GetOpenFileNameW");
  return open(&dialog) != FALSE;
}

bool ShowSaveFileDialog(OPENFILENAMEW& dialog) {
  static const FileDialog save = SystemFunction<FileDialog>(CommonDialogs(), "GetSaveFileNameW");
  return save(&dialog) != FALSE;
}

}  // namespace zuvikan
