// The roster window: every row of the open roster in a report list, and the export button.
#include "win32/roster_window.h"

#include <commctrl.h>

#include "core/window_placement.h"
#include "win32/error_report.h"
#include "win32/os_error.h"
#include "win32/shell_library.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

const wchar_t kRosterClassName[] = L"TRosterForm";
constexpr int kListId = 1;
constexpr int kExportId = 2;
constexpr int kButtonWidth = 100, kButtonHeight = 24, kMargin = 6;
// The smallest the window opens at to stay clear of the main window: a few rows and the button.
constexpr Size kLeastSize = {360, 180};

const struct {
  const wchar_t* title;
  int width;
} kColumns[] = {{L"序号", 48},  {L"姓", 70},    {L"名", 70},     {L"读音1", 90},
                {L"读音2", 90}, {L"列传", 220}, {L"已输入", 56}, {L"说明", 220}};
constexpr size_t kCellCount = sizeof(RosterListItem::cells) / sizeof(RosterListItem::cells[0]);
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == kCellCount, "a column per cell");

RosterWindow* WindowOf(HWND hwnd) {
  return reinterpret_cast<RosterWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace

RosterWindow::RosterWindow(HINSTANCE instance, HWND owner, HFONT font,
                           RosterWindowCallbacks callbacks)
    : callbacks_(std::move(callbacks)), owner_(owner) {
  INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  if (!GetClassInfoExW(instance, kRosterClassName, &window_class)) {
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &RosterWindow::WindowProc;
    window_class.hInstance = instance;
    window_class.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(owner, GCLP_HICON));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kRosterClassName;
    if (RegisterClassExW(&window_class) == 0) RaiseLastOSError();
  }
  handle_ = CreateWindowExW(0, kRosterClassName, L"名单", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                            CW_USEDEFAULT, 900, 400, owner, nullptr, instance, this);
  if (handle_ == nullptr) RaiseLastOSError();
  list_ =
      CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA |
                          LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                      0, 0, 10, 10, handle_, reinterpret_cast<HMENU>(kListId), instance, nullptr);
  export_button_ = CreateWindowExW(
      0, L"BUTTON", L"导出结果…", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
      kButtonWidth, kButtonHeight, handle_, reinterpret_cast<HMENU>(kExportId), instance, nullptr);
  if (list_ == nullptr || export_button_ == nullptr) RaiseLastOSError();
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(export_button_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (size_t i = 0; i < sizeof(kColumns) / sizeof(kColumns[0]); ++i) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(kColumns[i].title);
    column.cx = kColumns[i].width;
    ListView_InsertColumn(list_, static_cast<int>(i), &column);
  }
  // A roster dropped here replaces this one, as on the main window.
  AcceptDroppedFiles(handle_);
  Layout();
}

RosterWindow::~RosterWindow() {
  if (handle_ != nullptr && IsWindow(handle_)) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
}

void RosterWindow::Reset(size_t count) {
  cached_index_ = -1;
  shown_index_ = -1;
  ListView_SetItemCountEx(list_, static_cast<int>(count), 0);
  InvalidateRect(list_, nullptr, TRUE);
}

void RosterWindow::SetCaption(const std::u16string& caption) {
  SetWindowTextW(handle_, ToW(caption).c_str());
}

void RosterWindow::ShowCurrent(long index, const std::u16string& caption) {
  SetCaption(caption);
  // Only the row shown before loses its mark: clearing every row's state costs the whole list
  // at each step (150 ms at 100,000 rows).
  if (shown_index_ >= 0 && shown_index_ != index) {
    ListView_SetItemState(list_, static_cast<int>(shown_index_), 0, LVIS_SELECTED | LVIS_FOCUSED);
  }
  shown_index_ = index;
  if (index < 0) return;
  ListView_SetItemState(list_, static_cast<int>(index), LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list_, static_cast<int>(index), FALSE);
}

void RosterWindow::Redraw(size_t index) {
  if (cached_index_ == static_cast<long>(index)) cached_index_ = -1;
  ListView_RedrawItems(list_, static_cast<int>(index), static_cast<int>(index));
}

void RosterWindow::RedrawAll() {
  cached_index_ = -1;
  InvalidateRect(list_, nullptr, TRUE);
}

bool RosterWindow::PreTranslateMessage(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || (msg.hwnd != list_ && msg.hwnd != export_button_)) return false;
  if (msg.wParam == VK_TAB) {
    SetFocus(msg.hwnd == list_ ? export_button_ : list_);
    return true;
  }
  if (msg.wParam == VK_RETURN && msg.hwnd == export_button_) {
    SendMessageW(export_button_, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

void RosterWindow::ShowBesideOwner() {
  RECT owner = {}, own = {}, work = {};
  GetWindowRect(owner_, &owner);
  GetWindowRect(handle_, &own);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Clear of the main window's boxes: a shorter list beside them beats one over them.
  const Rect place = PlaceBeside({owner.left, owner.top, owner.right, owner.bottom},
                                 {own.right - own.left, own.bottom - own.top}, kLeastSize,
                                 {work.left, work.top, work.right, work.bottom});
  SetWindowPos(handle_, nullptr, place.left, place.top, place.width(), place.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle_, SW_SHOWNA);
}

void RosterWindow::Layout() {
  RECT client = {};
  GetClientRect(handle_, &client);
  const int button_top = client.bottom - kMargin - kButtonHeight;
  MoveWindow(list_, 0, 0, client.right, button_top - kMargin, TRUE);
  MoveWindow(export_button_, client.right - kMargin - kButtonWidth, button_top, kButtonWidth,
             kButtonHeight, TRUE);
}

LRESULT CALLBACK RosterWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  RosterWindow* window = WindowOf(hwnd);
  if (window == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (window->handle_ == nullptr) window->handle_ = hwnd;
  LRESULT result = 0;
  const bool ok = Guarded(hwnd, [&] { result = window->HandleMessage(message, wparam, lparam); });
  return ok ? result : 0;
}

LRESULT RosterWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      if (list_ != nullptr) Layout();
      return 0;
    case WM_SETFOCUS:
      SetFocus(list_);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == kExportId && HIWORD(wparam) == BN_CLICKED) callbacks_.export_results();
      return 0;
    case WM_NOTIFY:
      return HandleNotify(reinterpret_cast<NMHDR*>(lparam));
    case WM_DROPFILES:
      // Posted: the form replaces the roster, and this window with it.
      PostMessageW(owner_, WM_DROPFILES, wparam, lparam);
      return 0;
    case WM_CLOSE:
      // The form destroys this window with the roster.
      callbacks_.closing();
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
}

LRESULT RosterWindow::HandleNotify(NMHDR* header) {
  if (header->hwndFrom != list_) return 0;
  switch (header->code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
      if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0) return 0;
      if (cached_index_ != item.iItem) {
        cached_item_ = callbacks_.item(static_cast<size_t>(item.iItem));
        cached_index_ = item.iItem;
      }
      const size_t cell = static_cast<size_t>(item.iSubItem);
      std::u16string text = cell < kCellCount ? cached_item_.cells[cell] : std::u16string();
      // One line of the biography, as much as the column holds.
      const size_t line_end = text.find_first_of(u"\r\n");
      if (line_end != std::u16string::npos) text = text.substr(0, line_end) + u"…";
      const size_t room = static_cast<size_t>(item.cchTextMax) - 1;
      if (text.size() > room) text.resize(room);
      text.copy(reinterpret_cast<char16_t*>(item.pszText), text.size());
      item.pszText[text.size()] = L'\0';
      return 0;
    }
    case NM_CUSTOMDRAW: {
      auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
      if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
      if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        const long index = static_cast<long>(draw->nmcd.dwItemSpec);
        if (cached_index_ != index) {
          cached_item_ = callbacks_.item(static_cast<size_t>(index));
          cached_index_ = index;
        }
        // The result boxes' colours: red while "?" remains, blue where rescued.
        if (cached_item_.color != clWindowText) {
          draw->clrText = static_cast<COLORREF>(cached_item_.color);
        }
      }
      return CDRF_DODEFAULT;
    }
    case NM_DBLCLK: {
      const int index = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
      if (index >= 0) callbacks_.choose(static_cast<size_t>(index));
      return 0;
    }
    case NM_RETURN: {
      const int index = ListView_GetNextItem(list_, -1, LVNI_FOCUSED);
      if (index >= 0) callbacks_.choose(static_cast<size_t>(index));
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace zuvikan
