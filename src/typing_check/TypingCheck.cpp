// TypingCheck.exe: a window whose focused field takes character messages as a game's does, and
// shows what arrived as text and in hexadecimal, so that a player can see on his own system
// what the hot keys deliver to another program's window.
#include <windows.h>

#include <string>

#include "core/main_form_layout.h"
#include "core/typing_check_record.h"
#include "typing_check/typing_check_window.h"
#include "win32/MyEastTranslator.h"
#include "win32/form_font.h"
#include "win32/wide.h"

namespace zuvikan {
namespace {

constexpr UINT kShiftJis = 932;
constexpr int kClientWidth = 460, kClientHeight = 262;
constexpr int kFieldLeft = 10, kFieldTop = 44, kFieldWidth = 440, kFieldHeight = 22;

struct ControlRow {
  TypingCheckControl id;
  const wchar_t* window_class;
  DWORD style, ex_style;
  int left, top, width, height;
  const wchar_t* text;  // null: the field mode's own
};

constexpr DWORD kBox = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
// The field is not here: it is made for the mode it is in (CreateField).
const ControlRow kControls[] = {
    {kPromptLabel, L"STATIC", SS_LEFT, 0, 10, 8, 440, 32,
     L"1. 在 Zuvikan 里转换好名字；\r\n2. 点一下下面的框，再按 Zuvikan 的热键（例如 "
     L"Ctrl+Alt+NumPad1）。"},
    {kTextLabel, L"STATIC", SS_LEFTNOWORDWRAP, 0, 10, 76, 440, 16, nullptr},
    {kTextBox, L"EDIT", kBox, WS_EX_CLIENTEDGE, 10, 94, 440, 48, L""},
    {kHexLabel, L"STATIC", SS_LEFTNOWORDWRAP, 0, 10, 150, 440, 16, nullptr},
    {kHexBox, L"EDIT", kBox, WS_EX_CLIENTEDGE, 10, 168, 440, 48, L""},
    {kUnicodeCheck, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 10, 228, 200, 22, L"Unicode 窗口"},
    {kClearButton, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 370, 226, 80, 26, L"清空"},
};

struct ModeLabels {
  const wchar_t* text;
  const wchar_t* hex;
};
constexpr ModeLabels kAnsiLabels = {L"按 Shift-JIS 解码：", L"收到的字节（十六进制）："};
constexpr ModeLabels kUnicodeLabels = {L"收到的文字：", L"收到的 UTF-16 单元（十六进制）："};

HWND g_window = nullptr;
HWND g_field = nullptr;
WNDPROC g_field_proc = nullptr;
HFONT g_font = nullptr;
TypingCheckRecord g_record(false);

bool IsShiftJisLead(unsigned char byte) { return IsDBCSLeadByteEx(kShiftJis, byte) != FALSE; }
std::u16string DecodeShiftJis(const std::string& bytes) {
  return bytes.empty() ? std::u16string() : SJISToWide(bytes);
}
const CodePageReader kShiftJisReader = {IsShiftJisLead, DecodeShiftJis};

void ShowRecord() {
  SetDlgItemTextW(g_window, kTextBox, ToW(g_record.Text(kShiftJisReader)).c_str());
  SetDlgItemTextW(g_window, kHexBox, ToW(g_record.Hex()).c_str());
}

// The field keeps every character message for the boxes, and shows none itself.
template <bool kUnicode>
LRESULT CALLBACK FieldProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR) {
    g_record.Receive(static_cast<unsigned long>(wparam));
    ShowRecord();
    return 0;
  }
  if constexpr (kUnicode) return CallWindowProcW(g_field_proc, hwnd, message, wparam, lparam);
  return CallWindowProcA(g_field_proc, hwnd, message, wparam, lparam);
}

// A game's field is an ANSI window: made and subclassed with the A functions, it is one, and
// the system hands it bytes. The W functions make a Unicode window, which gets UTF-16 units.
void CreateField(bool unicode) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
  const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kField));
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(g_window, GWLP_HINSTANCE));
  if (unicode) {
    g_field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, kFieldLeft, kFieldTop,
                              kFieldWidth, kFieldHeight, g_window, menu, instance, nullptr);
    g_field_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(g_field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProc<true>)));
  } else {
    g_field = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", style, kFieldLeft, kFieldTop,
                              kFieldWidth, kFieldHeight, g_window, menu, instance, nullptr);
    g_field_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(g_field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProc<false>)));
  }
  SendMessageW(g_field, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
}

// A new field of the mode, an empty record, and the labels that name what the boxes show.
void StartMode(bool unicode) {
  if (g_field != nullptr) DestroyWindow(g_field);
  CreateField(unicode);
  g_record = TypingCheckRecord(unicode);
  const ModeLabels& labels = unicode ? kUnicodeLabels : kAnsiLabels;
  SetDlgItemTextW(g_window, kTextLabel, labels.text);
  SetDlgItemTextW(g_window, kHexLabel, labels.hex);
  ShowRecord();
  SetFocus(g_field);
}

void CreateControls(HINSTANCE instance) {
  for (const ControlRow& row : kControls) {
    HWND control = CreateWindowExW(
        row.ex_style, row.window_class, row.text != nullptr ? row.text : L"",
        WS_CHILD | WS_VISIBLE | row.style, row.left, row.top, row.width, row.height, g_window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
  }
  StartMode(false);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // The field keeps the focus whenever the window is active, as a game's text field does,
      // so that a hot key pressed here finds a focus window.
      if (LOWORD(wparam) != WA_INACTIVE && g_field != nullptr) SetFocus(g_field);
      return 0;
    case WM_COMMAND:
      if (HIWORD(wparam) != BN_CLICKED) break;
      if (LOWORD(wparam) == kUnicodeCheck) {
        StartMode(IsDlgButtonChecked(hwnd, kUnicodeCheck) == BST_CHECKED);
      } else if (LOWORD(wparam) == kClearButton) {
        g_record.Clear();
        ShowRecord();
        SetFocus(g_field);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace
}  // namespace zuvikan

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  using namespace zuvikan;
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &WindowProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kTypingCheckClass;
  if (RegisterClassExW(&window_class) == 0) return 1;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRect(&frame, style, FALSE);
  g_window = CreateWindowExW(0, kTypingCheckClass, L"Zuvikan 输入测试", style, CW_USEDEFAULT,
                             CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                             nullptr, nullptr, instance, nullptr);
  if (g_window == nullptr) return 1;
  g_font = FormFont(kMainFormSpec.font_height);
  CreateControls(instance);
  ShowWindow(g_window, show);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  DeleteObject(g_font);
  return static_cast<int>(msg.wParam);
}
