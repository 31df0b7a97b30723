// The main form: start-up, the window and its controls, key preview, shutdown.
#include "win32/ZuvikanMain.h"

#include <algorithm>
#include <vector>

#include "core/hot_keys.h"
#include "core/kana_pool.h"
#include "core/roster_controller.h"
#include "core/utf.h"
#include "win32/error_report.h"
#include "win32/form_font.h"
#include "win32/game_notice_window.h"
#include "win32/os_error.h"
#include "win32/roster_window.h"
#include "win32/text_write.h"
#include "win32/wide.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

const wchar_t LineBreak[] = L"\r\n";
const wchar_t kMainFormClassName[] = L"TMainForm";

namespace {

const wchar_t kOriginalProcProperty[] = L"ZuvikanOriginalProc";
constexpr int kMainIconId = 1;

DWORD ControlStyle(const ControlSpec& layout) {
  DWORD style = WS_CHILD | WS_VISIBLE;
  // A control that joins the group before it is no group start, nor a tab stop while it is
  // unchecked; every other control opens a group.
  if (layout.tab_order >= 0 && (layout.style & kJoinsGroup) == 0) style |= WS_TABSTOP;
  if ((layout.style & kJoinsGroup) == 0) style |= WS_GROUP;
  switch (layout.kind) {
    case ControlKind::kEdit:
      return style | ES_AUTOHSCROLL;
    case ControlKind::kMemo:
      return style | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL |
             ((layout.style & kLeavesEnter) != 0 ? 0 : ES_WANTRETURN);
    case ControlKind::kButton:
      return style | BS_PUSHBUTTON;
    case ControlKind::kLabel:
      return style | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    case ControlKind::kRadioButton:
      return style | BS_AUTORADIOBUTTON;
    case ControlKind::kCheckBox:
      return style | BS_AUTOCHECKBOX;
    case ControlKind::kBevelFrame:
      return style | SS_ETCHEDFRAME;
    case ControlKind::kBevelLeftLine:
      return style | SS_ETCHEDVERT;
  }
  return style;
}

bool IsEditKind(ControlKind kind) {
  return kind == ControlKind::kEdit || kind == ControlKind::kMemo;
}

// Controls in tab order, then the ones that take no focus; creating them in this order makes
// the z-order follow the tab order.
std::vector<const ControlSpec*> CreationOrder() {
  std::vector<const ControlSpec*> order;
  for (size_t i = 0; i < kMainFormControlCount; ++i) order.push_back(&kMainFormControls[i]);
  std::stable_sort(order.begin(), order.end(), [](const ControlSpec* a, const ControlSpec* b) {
    int ka = a->tab_order < 0 ? 1000 : a->tab_order;
    int kb = b->tab_order < 0 ? 1000 : b->tab_order;
    return ka < kb;
  });
  return order;
}

TMainForm* FormOf(HWND hwnd) {
  return reinterpret_cast<TMainForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Controls forward their context-menu requests to the form, which may answer them itself.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kOriginalProcProperty));
  if (message == WM_CONTEXTMENU) {
    HWND parent = GetParent(hwnd);
    if (SendMessageW(parent, WM_APP, reinterpret_cast<WPARAM>(hwnd), lparam) != 0) return 0;
  }
  if (message == WM_NCDESTROY) RemovePropW(hwnd, kOriginalProcProperty);
  return CallWindowProcW(original, hwnd, message, wparam, lparam);
}

}  // namespace

void InitializeMainUnit() { BuildHotKeyNames(); }

void FinalizeMainUnit() {
  FreeHotKeyNames();
  ClearKanaPool();
}

TMainForm::TMainForm() {
  // The defaults are in place (FormSettings) before any control exists.
  CoInitialize(nullptr);
  services_ = std::make_unique<Win32TextServices>();
}

TMainForm::~TMainForm() {
  roster_window_.reset();
  if (handle_ != nullptr && IsWindow(handle_)) DestroyWindow(handle_);
  if (Edit1PM != nullptr) DestroyMenu(Edit1PM);
  if (font_ != nullptr) DeleteObject(font_);
  if (help_font_ != nullptr) DeleteObject(help_font_);
  services_.reset();
  CoUninitialize();
}

void TMainForm::CreateWindowAndControls(HINSTANCE instance) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &TMainForm::WindowProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kMainIconId));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kMainFormClassName;
  if (RegisterClassExW(&window_class) == 0) RaiseLastOSError();

  // A fixed dialog frame with a close box only.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  const DWORD ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame = {0, 0, kMainFormSpec.client_width, kMainFormSpec.client_height};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  handle_ = CreateWindowExW(
      ex_style, kMainFormClassName, ToW(Utf8ToUtf16(kMainFormSpec.caption)).c_str(), style, 0, 0,
      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
  if (handle_ == nullptr) RaiseLastOSError();
  hot_keys_.SetWindow(handle_);

  font_ = FormFont(kMainFormSpec.font_height);
  for (const ControlSpec* layout : CreationOrder()) {
    DWORD ex = IsEditKind(layout->kind) ? WS_EX_CLIENTEDGE : 0;
    const std::wstring text = ToW(DesignText(*layout));
    // An edit lays its text out when it gets it and again when it gets its font: given the
    // font first, it lays the text out once.
    const bool text_after_font = IsEditKind(layout->kind);
    HWND control = CreateWindowExW(
        ex, reinterpret_cast<const wchar_t*>(WindowClassOf(layout->kind)),
        text_after_font ? L"" : text.c_str(), ControlStyle(*layout), layout->left, layout->top,
        layout->width, layout->height, handle_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout->id)), instance, nullptr);
    if (control == nullptr) RaiseLastOSError();
    // An etched line shrinks itself to its line width; the design rectangle stands.
    if (layout->kind == ControlKind::kBevelLeftLine) {
      SetWindowPos(control, nullptr, layout->left, layout->top, layout->width, layout->height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // An edit takes 30,000 characters by default and drops the rest of a paste without a word;
    // 0 lifts the limit to what memory allows.
    if (IsEditKind(layout->kind)) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    if (text_after_font && !text.empty()) SetWindowTextW(control, text.c_str());
    SetPropW(control, kOriginalProcProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProc));
  }
  SendMessageW(Control(ControlId::rbHira), BM_SETCHECK, BST_CHECKED, 0);
  InitRoster();
  FitHelpText();
}

// The help lines are broken for the form's face (宋体). Where the system lacks it, a wider face
// stands in and the memo would wrap a line or two in the middle; a size smaller of the same
// face keeps every line whole. The memo's own line count tells.
void TMainForm::FitHelpText() {
  HWND memo = Control(ControlId::memDesc);
  // The last line ends in a line break, which opens one more, empty line.
  const LRESULT designed = static_cast<LRESULT>(kHelpLineCount) + 1;
  constexpr int kSmallestHeight = -9;
  for (int height = kMainFormSpec.font_height + 1;
       height <= kSmallestHeight && SendMessageW(memo, EM_GETLINECOUNT, 0, 0) > designed;
       ++height) {
    HFONT smaller = FormFont(height);
    if (smaller == nullptr) return;
    SendMessageW(memo, WM_SETFONT, reinterpret_cast<WPARAM>(smaller), FALSE);
    if (help_font_ != nullptr) DeleteObject(help_font_);
    help_font_ = smaller;
  }
}

void TMainForm::ShowMainWindow() {
  Guarded(handle_, [this] { FormShow(); });
  // Centred on the desktop, as the form was designed.
  RECT window;
  GetWindowRect(handle_, &window);
  const int width = window.right - window.left, height = window.bottom - window.top;
  const int desktop_left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int desktop_top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int desktop_width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int desktop_height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  SetWindowPos(handle_, nullptr, desktop_left + (desktop_width - width) / 2,
               desktop_top + (desktop_height - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle_, SW_SHOW);
  UpdateWindow(handle_);
  // The system menu is built at the first call for it, which can wait until the window shows.
  AddSystemMenuItems();
  FocusControl(ControlId::edText1);
  SetTimer(handle_, kWarmUpTimer, USER_TIMER_MINIMUM, nullptr);
}

void TMainForm::FormShow() {
  LoadConfig();
  ShowSwitchKeyName();
  if (!settings_.FDefaultHira) {
    SendMessageW(Control(ControlId::rbHira), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(Control(ControlId::rbKata), BM_SETCHECK, BST_CHECKED, 0);
  }
  if (settings_.FDefaultRandom)
    SendMessageW(Control(ControlId::cbRandomHira), BM_SETCHECK, BST_CHECKED, 0);
  RegisterSlotHotKeys(hot_keys_, settings_);
  InitKanaPool();
  // Once the window shows: a roster's window and its first row come after the form's own.
  if (!settings_.FRoster.empty()) PostMessageW(handle_, kOpenConfiguredRosterMessage, 0, 0);
}

void TMainForm::ShowSwitchKeyName() {
  std::u16string caption = DesignText(LayoutOf(ControlId::btnSwitchForeWnd));
  size_t at = caption.find(u"%s");
  if (at != std::u16string::npos) caption.replace(at, 2, settings_.FSwitchKeyName);
  SetControlText(Control(ControlId::btnSwitchForeWnd), caption);
}

void TMainForm::FormClose() {
  UnregisterSlotHotKeys(hot_keys_, settings_);
  CloseRoster();
}

wchar_t TMainForm::FormKeyPress(wchar_t key) {
  if (key != L'\r') return key;
  static const ControlId kNext[][2] = {{ControlId::edText1, ControlId::edText2},
                                       {ControlId::edText2, ControlId::edText3},
                                       {ControlId::edText3, ControlId::btnTranslate}};
  const ControlSpec* active = LayoutOfWindow(GetFocus());
  if (active == nullptr) return key;
  for (const auto& step : kNext) {
    if (active->id == step[0]) {
      FocusControl(step[1]);
      return 0;
    }
  }
  return key;
}

bool TMainForm::PreTranslateMessage(MSG& msg) {
  if (roster_window_ && roster_window_->PreTranslateMessage(msg)) return true;
  if (handle_ == nullptr || (msg.hwnd != handle_ && !IsChild(handle_, msg.hwnd))) return false;
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB &&
      (GetKeyState(VK_CONTROL) & 0x8000) == 0) {
    MoveFocusByTab((GetKeyState(VK_SHIFT) & 0x8000) != 0);
    return true;
  }
  if (msg.message == WM_CHAR) {
    bool handled = false;
    Guarded(handle_, [&] {
      wchar_t key = FormKeyPress(static_cast<wchar_t>(msg.wParam));
      if (key == 0) {
        handled = true;
      } else if (key == L'\r') {
        // A push button with the focus is clicked by Enter, as Space does.
        const ControlSpec* layout = LayoutOfWindow(GetFocus());
        if (layout != nullptr && layout->kind == ControlKind::kButton) {
          SendMessageW(GetFocus(), BM_CLICK, 0, 0);
          handled = true;
        }
      }
    });
    return handled;
  }
  return false;
}

void TMainForm::MoveFocusByTab(bool backwards) {
  std::vector<const ControlSpec*> stops;
  for (const ControlSpec* layout : CreationOrder()) {
    if (layout->tab_order < 0) continue;
    // An unchecked radio button is no tab stop: the group is entered at its checked button.
    if (layout->kind == ControlKind::kRadioButton &&
        SendMessageW(Control(layout->id), BM_GETCHECK, 0, 0) != BST_CHECKED) {
      continue;
    }
    stops.push_back(layout);
  }
  if (stops.empty()) return;
  const ControlSpec* active = LayoutOfWindow(GetFocus());
  size_t current = stops.size() - 1;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == active) current = i;
  }
  size_t next =
      backwards ? (current + stops.size() - 1) % stops.size() : (current + 1) % stops.size();
  FocusControl(stops[next]->id);
}

void TMainForm::FocusControl(ControlId id) {
  HWND control = Control(id);
  if (LayoutOf(id).kind == ControlKind::kEdit) SendMessageW(control, EM_SETSEL, 0, -1);
  SetFocus(control);
}

const ControlSpec* TMainForm::LayoutOfWindow(HWND control) const {
  if (control == nullptr || GetParent(control) != handle_) return nullptr;
  return FindControl(GetDlgCtrlID(control));
}

std::u16string TMainForm::ControlText(HWND control) const {
  int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(control, &text[0], length + 1);
  text.resize(static_cast<size_t>(copied));
  return FromW(text);
}

void TMainForm::SetControlText(HWND control, const std::u16string& text) {
  SetTextDrawnOnce(control, ToW(text));
}

void TMainForm::SetFontColor(HWND control, TColor color) {
  font_colors_[control] = color;
  InvalidateRect(control, nullptr, TRUE);
}

LRESULT CALLBACK TMainForm::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  TMainForm* form = FormOf(hwnd);
  if (form == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (form->handle_ == nullptr) form->handle_ = hwnd;
  LRESULT result = 0;
  // No exception may cross the system's frames: every handler is reported here.
  bool ok = Guarded(hwnd, [&] { result = form->HandleMessage(message, wparam, lparam); });
  return ok ? result : 0;
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      HandleCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      auto it = font_colors_.find(reinterpret_cast<HWND>(lparam));
      TColor color = it == font_colors_.end() ? clWindowText : it->second;
      SetTextColor(
          dc, color == clWindowText ? GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(color));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_APP:  // a control's context-menu request: nonzero when answered here
      return ShowCandidateMenu(reinterpret_cast<HWND>(wparam), lparam) ||
                     ShowPresetMenu(reinterpret_cast<HWND>(wparam), lparam)
                 ? 1
                 : 0;
    case WM_HOTKEY:
      if (!RosterHotKey(wparam)) WMHotKey(wparam);
      return 0;
    case WM_SYSCOMMAND:
      if (SystemMenuCommand(wparam)) return 0;
      return DefWindowProcW(handle_, message, wparam, lparam);
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wparam));
      return 0;
    case kOpenConfiguredRosterMessage:
      OpenConfiguredRoster();
      return 0;
    case kCloseRosterMessage:
      CloseRoster();
      return 0;
    case kExportStepMessage:
      ExportStep();
      return 0;
    case kResultEditedMessage:
      ResultEditedWhileShown(wparam);
      return 0;
    case WM_ACTIVATE:
      // Shown once the activation is done, not inside it.
      if (LOWORD(wparam) != WA_INACTIVE && !pending_notice_.empty()) {
        PostMessageW(handle_, kShowNoticeMessage, 0, 0);
      }
      // The control that had the focus gets it back when the window is active again (after
      // a message box, say), as a form's active control does; the system alone would leave
      // the focus on the window itself.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle_, focus)) focus_on_deactivation_ = focus;
      } else if (HIWORD(wparam) == 0 && focus_on_deactivation_ != nullptr &&
                 IsWindow(focus_on_deactivation_)) {
        SetFocus(focus_on_deactivation_);
        return 0;
      }
      return DefWindowProcW(handle_, message, wparam, lparam);
    case kShowNoticeMessage:
      ShowPendingNotice();
      return 0;
    case WM_TIMER:
      if (wparam == kResultPieceTimer) {
        ShowNextResultPiece();
        return 0;
      }
      if (wparam != kWarmUpTimer) return DefWindowProcW(handle_, message, wparam, lparam);
      KillTimer(handle_, kWarmUpTimer);
      WarmUpFirstConvert();
      return 0;
    case WM_CLOSE:
      Guarded(handle_, [this] { FormClose(); });
      DestroyWindow(handle_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
}

void TMainForm::HandleCommand(int id, int code) {
  if (preset_items_.count(static_cast<UINT>(id)) != 0 && code == 0) {
    PresetMenuClick(static_cast<UINT>(id));
    return;
  }
  const ControlSpec* layout = FindControl(id);
  if (layout == nullptr) return;
  switch (layout->command) {
    case ControlCommand::kTranslate:
      if (code == BN_CLICKED) btnTranslateClick();
      break;
    case ControlCommand::kSwitchWindows:
      if (code == BN_CLICKED) btnSwitchForeWndClick();
      break;
    case ControlCommand::kResultEdited:
      if (code == EN_CHANGE) {
        // Not inside the box's own notice of the change: the rest goes in once it is done.
        if (layout->id == ControlId::memTranslated3 && result_pieces_ && !FUpdating) {
          PostMessageW(handle_, kResultEditedMessage, result_pieces_run_, 0);
        }
        ResetColor(Control(layout->id));
        RosterResultEdited(layout->id);
      }
      break;
    case ControlCommand::kKanaChoice:
      // The list converts its rows under the new choice, but only rows it paints again.
      if (code == BN_CLICKED && roster_window_) roster_window_->RedrawAll();
      break;
    case ControlCommand::kNone:
      break;
  }
}

}  // namespace zuvikan
