// A stand-in for the game: an ANSI main window (or a Unicode one) whose focused edit records
// every character message it receives, one line of hexadecimal wParam per message, in a file,
// and shows the text as a game's field does.
//
// Command line: --record <file>  where the messages go (nothing is recorded without it)
//               --title <text>   the window title (8-bit, the ANSI code page)
//               --class <name>   the window class (the game's own by default)
//               --vanish-after <n>  destroy the edit once n messages arrived
//               --record-only    keep characters out of the edit (its text then costs nothing)
//               --unicode        a Unicode window and edit (RegisterClassW, the W functions):
//                                the edit then records UTF-16 units
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game_protocol.h"

namespace {

HANDLE g_record = INVALID_HANDLE_VALUE;
HWND g_main = nullptr;
HWND g_edit = nullptr;
WNDPROC g_edit_proc = nullptr;
long g_vanish_after = -1;
long g_received = 0;
long g_stall_at = -1;  // the message count at which the edit stops for g_stall_ms
DWORD g_stall_ms = 0;
bool g_record_only = false;
bool g_unicode = false;

LRESULT CallEdit(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return g_unicode ? CallWindowProcW(g_edit_proc, hwnd, message, wparam, lparam)
                   : CallWindowProcA(g_edit_proc, hwnd, message, wparam, lparam);
}

void Record(WPARAM wparam) {
  if (g_record == INVALID_HANDLE_VALUE) return;
  // The full wParam: a sign-extended byte (FFFFFF92) must show as such, not as 92.
  char line[16];
  int n = std::snprintf(line, sizeof(line), "%08lX\n", static_cast<unsigned long>(wparam));
  DWORD written = 0;
  WriteFile(g_record, line, static_cast<DWORD>(n), &written, nullptr);
}

// Shows a character in the edit as an ANSI edit of a Japanese system does: a double-byte
// character arrives as two messages, so its lead byte waits for the trail byte and the pair
// goes in as one character. (Wine's ANSI edit widens each byte on its own, which showed a "・"
// and a stray half of every kanji.)
LRESULT ShowCharacter(HWND hwnd, BYTE byte, LPARAM lparam) {
  static BYTE lead = 0;
  if (lead == 0 && IsDBCSLeadByte(byte)) {
    lead = byte;
    return 0;
  }
  if (lead == 0) return CallWindowProcA(g_edit_proc, hwnd, WM_CHAR, byte, lparam);
  const char pair[3] = {static_cast<char>(lead), static_cast<char>(byte), 0};
  lead = 0;
  return CallWindowProcA(g_edit_proc, hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pair));
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR) {
    if (g_received == g_stall_at) {
      g_stall_at = -1;
      Sleep(g_stall_ms);
    }
    Record(wparam);
    ++g_received;
    if (g_vanish_after >= 0 && g_received >= g_vanish_after) {
      // The field goes in the middle of a text, as a game's input box does when the game
      // closes it. (The whole top-level window is no good for this here: without a window
      // manager, Wine takes about a second to take one off the screen.)
      g_edit = nullptr;
      DestroyWindow(hwnd);
      return 0;
    }
    if (g_record_only) return 0;
    if (g_unicode) return CallEdit(hwnd, message, wparam, lparam);
    return ShowCharacter(hwnd, static_cast<BYTE>(wparam), lparam);
  }
  return CallEdit(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // The field keeps the focus whenever the game is active, as a game's text field does.
      if (LOWORD(wparam) != WA_INACTIVE && g_edit != nullptr) SetFocus(g_edit);
      return 0;
    case game::kHangMessage:
      Sleep(static_cast<DWORD>(wparam));
      return 0;
    case game::kEditMessage:
      return reinterpret_cast<LRESULT>(g_edit);
    case game::kCodePageMessage:
      return static_cast<LRESULT>(GetACP());
    case game::kStallMessage:
      g_stall_at = g_received + static_cast<long>(wparam);
      g_stall_ms = static_cast<DWORD>(lparam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return g_unicode ? DefWindowProcW(hwnd, message, wparam, lparam)
                       : DefWindowProcA(hwnd, message, wparam, lparam);
  }
}

// Top left, clear of the tool's window, which stands centred on the desktop.
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

bool CreateAnsiWindows(HINSTANCE instance, const std::string& title,
                       const std::string& window_class) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = MainProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = window_class.c_str();
  if (!RegisterClassA(&wc)) return false;
  g_main = CreateWindowA(window_class.c_str(), title.c_str(), kMainStyle, 0, 0, 280, 160, nullptr,
                         nullptr, instance, nullptr);
  if (g_main == nullptr) return false;
  g_edit =
      CreateWindowA("EDIT", "", kEditStyle, 10, 10, 250, 24, g_main, nullptr, instance, nullptr);
  g_edit_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(g_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
  return true;
}

// The same windows as a program built for Unicode has them; the names come in the ANSI code
// page.
bool CreateUnicodeWindows(HINSTANCE instance, const std::string& title,
                          const std::string& window_class) {
  auto widen = [](const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    wide.resize(static_cast<size_t>(
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()))));
    if (!wide.empty()) wide.pop_back();  // the terminating zero
    return wide;
  };
  const std::wstring class_name = widen(window_class);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = MainProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = class_name.c_str();
  if (!RegisterClassW(&wc)) return false;
  g_main = CreateWindowW(class_name.c_str(), widen(title).c_str(), kMainStyle, 0, 0, 280, 160,
                         nullptr, nullptr, instance, nullptr);
  if (g_main == nullptr) return false;
  g_edit =
      CreateWindowW(L"EDIT", L"", kEditStyle, 10, 10, 250, 24, g_main, nullptr, instance, nullptr);
  g_edit_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(g_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
  return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  std::string title = game::kDefaultTitle, window_class = game::kWindowClass;
  for (int i = 1; i < __argc; ++i) {
    const char* option = __argv[i];
    if (std::strcmp(option, "--record-only") == 0) {
      g_record_only = true;
      continue;
    }
    if (std::strcmp(option, "--unicode") == 0) {
      g_unicode = true;
      continue;
    }
    if (i + 1 >= __argc) break;
    const char* value = __argv[++i];
    if (std::strcmp(option, "--record") == 0) {
      g_record = CreateFileA(value, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    } else if (std::strcmp(option, "--title") == 0) {
      title = value;
    } else if (std::strcmp(option, "--class") == 0) {
      window_class = value;
    } else if (std::strcmp(option, "--vanish-after") == 0) {
      g_vanish_after = std::atol(value);
    }
  }

  if (g_unicode ? !CreateUnicodeWindows(instance, title, window_class)
                : !CreateAnsiWindows(instance, title, window_class)) {
    return 1;
  }
  ShowWindow(g_main, SW_SHOWNORMAL);
  SetForegroundWindow(g_main);
  SetFocus(g_edit);

  MSG msg;
  while ((g_unicode ? GetMessageW(&msg, nullptr, 0, 0) : GetMessageA(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    if (g_unicode) {
      DispatchMessageW(&msg);
    } else {
      DispatchMessageA(&msg);
    }
  }
  if (g_record != INVALID_HANDLE_VALUE) CloseHandle(g_record);
  return 0;
}
