// The strip in front of the game.
#include "win32/game_notice_window.h"

#include <algorithm>

#include "win32/wide.h"

namespace zuvikan {

namespace {

const wchar_t kNoticeClassName[] = L"TZuvikanGameNotice";
constexpr UINT_PTR kHideTimer = 1;
constexpr int kPadding = 8;
constexpr COLORREF kBackground = RGB(32, 32, 32);
constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kWarning = RGB(255, 80, 80);

}  // namespace

GameNoticeWindow::GameNoticeWindow(HINSTANCE instance, HFONT font) : font_(font) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  if (!GetClassInfoExW(instance, kNoticeClassName, &window_class)) {
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kNoticeClassName;
    RegisterClassExW(&window_class);
  }
  // Layered and transparent to the mouse: a click on it reaches the game.
  handle_ = CreateWindowExW(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT,
      kNoticeClassName, L"Zuvikan", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, this);
  if (handle_ != nullptr) SetLayeredWindowAttributes(handle_, 0, 230, LWA_ALPHA);
}

GameNoticeWindow::~GameNoticeWindow() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

void GameNoticeWindow::Show(const GameNoticeText& notice) {
  if (handle_ == nullptr) return;
  notice_ = notice;
  // Its text as a window's text too, for a screen reader.
  SetWindowTextW(
      handle_,
      ToW(notice.warning.empty() ? notice.line : notice.line + u"\r\n" + notice.warning).c_str());
  // As wide as its longer line, in the work area's bottom right corner.
  HDC dc = GetDC(handle_);
  HGDIOBJ old_font = SelectObject(dc, font_);
  SIZE line = {}, warning = {};
  const std::wstring line_text = ToW(notice.line), warning_text = ToW(notice.warning);
  GetTextExtentPoint32W(dc, line_text.c_str(), static_cast<int>(line_text.size()), &line);
  if (!warning_text.empty()) {
    GetTextExtentPoint32W(dc, warning_text.c_str(), static_cast<int>(warning_text.size()),
                          &warning);
  }
  SelectObject(dc, old_font);
  ReleaseDC(handle_, dc);
  const int width = std::max(line.cx, warning.cx) + 2 * kPadding;
  const int height = line.cy + (warning_text.empty() ? 0 : warning.cy) + 2 * kPadding;
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  SetWindowPos(handle_, HWND_TOPMOST, work.right - width - 16, work.bottom - height - 16, width,
               height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(handle_, nullptr, TRUE);
  SetTimer(handle_, kHideTimer, kGameNoticeMs, nullptr);
}

void GameNoticeWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle_, &paint);
  RECT client = {};
  GetClientRect(handle_, &client);
  HBRUSH background = CreateSolidBrush(kBackground);
  FillRect(dc, &client, background);
  DeleteObject(background);
  HGDIOBJ old_font = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  const std::wstring line = ToW(notice_.line), warning = ToW(notice_.warning);
  SetTextColor(dc, kText);
  TextOutW(dc, kPadding, kPadding, line.c_str(), static_cast<int>(line.size()));
  if (!warning.empty()) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    SetTextColor(dc, kWarning);
    TextOutW(dc, kPadding, kPadding + size.cy, warning.c_str(), static_cast<int>(warning.size()));
  }
  SelectObject(dc, old_font);
  EndPaint(handle_, &paint);
}

LRESULT CALLBACK GameNoticeWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<GameNoticeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT:
      if (self != nullptr) {
        self->Paint();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wparam == kHideTimer) {
        KillTimer(hwnd, kHideTimer);
        ShowWindow(hwnd, SW_HIDE);
        return 0;
      }
      break;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace zuvikan
