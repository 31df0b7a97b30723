// Choosing the game from the visible windows of other running programs.
#include "win32/window_picker.h"

#include <commctrl.h>
#include <tlhelp32.h>

#include <map>
#include <vector>

#include "win32/modal_dialog.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

constexpr int kListId = 100;

std::map<DWORD, std::u16string> ExeNamesByProcess() {
  std::map<DWORD, std::u16string> names;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    names[entry.th32ProcessID] = FromW(entry.szExeFile, wcslen(entry.szExeFile));
  }
  CloseHandle(snapshot);
  return names;
}

std::u16string WindowString(HWND window, bool class_name) {
  wchar_t text[512] = {};
  const int length =
      class_name ? GetClassNameW(window, text, 512) : GetWindowTextW(window, text, 512);
  return FromW(text, static_cast<size_t>(length > 0 ? length : 0));
}

class WindowPicker {
 public:
  WindowPicker(HFONT font, PickedWindow& picked) : font_(font), picked_(picked) {}

  INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_INITDIALOG:
        dialog_ = dialog;
        SetWindowTextW(dialog_, L"从正在运行的窗口中选择");
        CreateControls();
        PlaceDialog(dialog_, 600, 330);
        SetFocus(GetDlgItem(dialog_, kListId));
        return FALSE;
      case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->idFrom == kListId && header->code == NM_DBLCLK) Choose();
        return FALSE;
      }
      case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) Choose();
        if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog_, IDCANCEL);
        return TRUE;
      default:
        return FALSE;
    }
  }

 private:
  HWND Add(const wchar_t* window_class, const wchar_t* text, DWORD style, int x, int y, int width,
           int height, int id, DWORD ex_style = 0) {
    HWND control = CreateWindowExW(
        ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
  }

  void CreateControls() {
    HWND list = Add(WC_LISTVIEWW, L"", WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                    12, 12, 576, 270, kListId, WS_EX_CLIENTEDGE);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const wchar_t* const kColumns[] = {L"标题", L"类名", L"程序"};
    const int kWidths[] = {230, 190, 130};
    for (int i = 0; i < 3; ++i) {
      LVCOLUMNW column = {};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.cx = kWidths[i];
      column.pszText = const_cast<wchar_t*>(kColumns[i]);
      SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    const auto exe_names = ExeNamesByProcess();
    EnumWindows(&WindowPicker::AddWindow, reinterpret_cast<LPARAM>(this));
    for (size_t i = 0; i < windows_.size(); ++i) {
      auto exe = exe_names.find(processes_[i]);
      if (exe != exe_names.end()) windows_[i].exe = exe->second;
      const std::u16string* texts[] = {&windows_[i].title, &windows_[i].window_class,
                                       &windows_[i].exe};
      for (int column = 0; column < 3; ++column) {
        std::wstring text = ToW(*texts[column]);
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.iSubItem = column;
        item.pszText = text.data();
        SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, i,
                     reinterpret_cast<LPARAM>(&item));
      }
    }
    Add(L"BUTTON", L"确定", WS_TABSTOP | BS_DEFPUSHBUTTON, 408, 292, 84, 26, IDOK);
    Add(L"BUTTON", L"取消", WS_TABSTOP | BS_PUSHBUTTON, 504, 292, 84, 26, IDCANCEL);
  }

  static BOOL CALLBACK AddWindow(HWND window, LPARAM self) {
    auto* picker = reinterpret_cast<WindowPicker*>(self);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (IsWindowVisible(window) && process != GetCurrentProcessId()) {
      picker->windows_.push_back(
          {WindowString(window, false), WindowString(window, true), std::u16string()});
      picker->processes_.push_back(process);
    }
    return TRUE;
  }

  void Choose() {
    const LRESULT selected = SendMessageW(GetDlgItem(dialog_, kListId), LVM_GETNEXTITEM,
                                          static_cast<WPARAM>(-1), LVNI_SELECTED);
    if (selected < 0 || static_cast<size_t>(selected) >= windows_.size()) return;
    picked_ = windows_[static_cast<size_t>(selected)];
    EndDialog(dialog_, IDOK);
  }

  HFONT font_;
  PickedWindow& picked_;
  HWND dialog_ = nullptr;
  std::vector<PickedWindow> windows_;
  std::vector<DWORD> processes_;
};

}  // namespace

bool PickRunningWindow(HWND owner, HFONT font, PickedWindow& picked) {
  WindowPicker picker(font, picked);
  return RunModalDialogObject(owner, picker) == IDOK;
}

}  // namespace zuvikan
