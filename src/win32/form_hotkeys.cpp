// Hot key registration, and typing a result box into the focused window of the application in
// front, one WM_CHAR per Shift-JIS byte.
#include <windows.h>

#include "core/hot_key_refusal.h"
#include "core/shift_jis_chars.h"
#include "core/typing_cut_notice.h"
#include "win32/ZuvikanMain.h"
#include "win32/debug_trace.h"
#include "win32/elevation.h"
#include "win32/error_report.h"
#include "win32/os_error.h"
#include "win32/wide.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

constexpr int kSlotCount = 6;
constexpr WPARAM kSwitchSlot = 6;

// How long one character may take the target: as long as the system itself waits before it
// calls a window not responding. A game answers a WM_CHAR in a few milliseconds (1.6 ms
// measured under Wine), but commonly stalls for a second or two while it saves or loads a
// screen; that must not cut a biography off.
constexpr UINT kCharacterWaitMs = 5000;

// The result box that each typing slot types; other identifiers type nothing.
const char* SlotBox(WPARAM slot) {
  switch (slot) {
    case 1:
      return "edTranslated1";
    case 2:
      return "edTranslated2";
    case 3:
      return "edKata1";
    case 4:
      return "edKata2";
    case 5:
      return "memTranslated3";
    default:
      return nullptr;
  }
}

}  // namespace

// Sends one character and waits for the target to take it, within the bound. A character that
// is not taken in time ends the text: sending on would let later ones overtake it once the
// target wakes up.
TMainForm::SendResult TMainForm::SendCharacter(HWND target, char16_t unit) {
  DWORD_PTR answer = 0;
  SetLastError(0);
  if (SendMessageTimeoutW(target, WM_CHAR, static_cast<WPARAM>(unit), 0,
                          SMTO_NORMAL | SMTO_ABORTIFHUNG, kCharacterWaitMs, &answer) != 0) {
    return SendResult::kTaken;
  }
  if (IsWindow(target)) {
    DebugTrace("Handle hot key LEAVE...(timeout)");
    return SendResult::kTimeout;
  }
  DebugTrace("Handle hot key LEAVE...(window gone)");
  return SendResult::kWindowGone;
}

// Without taking the focus from the game: the tool's caption and taskbar button flash until
// the tool is next brought to the front, and the notice is shown then. Notices that come
// meanwhile are kept together, each once.
void TMainForm::NotifyInBackground(const std::wstring& notice) {
  if (pending_notice_.find(notice) == std::wstring::npos) {
    pending_notice_ += (pending_notice_.empty() ? L"" : L"\r\n\r\n") + notice;
  }
  FLASHWINFO flash = {};
  flash.cbSize = sizeof(flash);
  flash.hwnd = handle_;
  flash.dwFlags = FLASHW_ALL | FLASHW_TIMERNOFG;
  FlashWindowEx(&flash);
}

void TMainForm::ShowPendingNotice() {
  const std::wstring notice = pending_notice_;
  pending_notice_.clear();
  if (!notice.empty())
    MessageBoxW(handle_, notice.c_str(), kErrorBoxCaption, MB_OK | MB_ICONWARNING);
}

void TMainForm::RegisterHotKeys() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TMyHotKey& key = settings_.HotKey(slot);
    if (key.VirtualKey == 0) continue;
    // The first refusal ends registration: the slots before it stay registered and work.
    // The system's error alone names no key, so the note says which line and which slots.
    if (!RegisterHotKey(handle_, slot, key.Modifiers, key.VirtualKey)) {
      const DWORD code = GetLastError();
      throw AppError::Wide(
          OSErrorMessage(code) + u"\r\n" +
          RefusedHotKeyNote(settings_, slot, code == ERROR_HOTKEY_ALREADY_REGISTERED));
    }
  }
}

void TMainForm::UnregisterHotKeys() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (settings_.HotKey(slot).VirtualKey != 0) UnregisterHotKey(handle_, slot);
  }
}

void TMainForm::WMHotKey(WPARAM slot) {
  DebugTrace("Handle hot key ENTER...");
  if (slot == kSwitchSlot) {
    SwitchForeWindow();
    return;
  }
  HWND foreground = GetForegroundWindow();
  if (foreground == nullptr) return;
  DWORD process_id = 0;
  const DWORD thread = GetWindowThreadProcessId(foreground, &process_id);
  if (thread == GetCurrentThreadId()) {
    DebugTrace("It the thread it self, do nothing");
    return;
  }
  // Windows drops what we would send to a program that runs elevated above us: say so.
  if (RunsAboveUs(process_id)) {
    DebugTrace("Handle hot key LEAVE...(target elevated)");
    NotifyInBackground(kElevatedTargetMessage);
    return;
  }
  GUITHREADINFO info = {};
  static_assert(sizeof(info) == 48, "the 32-bit thread GUI record");
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(thread, &info)) {
    DebugTrace("Can not get the active window(cond 1)");
    return;
  }
  if (info.hwndFocus == nullptr) {
    DebugTrace("Can not get the active window(cond 2)");
    return;
  }
  const char* box = SlotBox(slot);
  const std::u16string text = box != nullptr ? ControlText(Control(box)) : std::u16string();
  if (text.empty()) return;
  const std::string bytes = services_->WideToSJIS(text);
  // The game must receive the Shift-JIS bytes themselves, one WM_CHAR each, lead byte first.
  // The 8-bit form of the message does not carry them there: the system widens it with the
  // sender's ANSI code page (936 on a Chinese system), so the game (932) gets other bytes.
  // Each character goes as its UTF-16 unit instead, which the game's 8-bit window turns back
  // into exactly its Shift-JIS byte or bytes, as consecutive WM_CHAR messages.
  const std::vector<std::string> characters = ShiftJisCharacters(bytes);
  TypingProgress progress;
  progress.total_bytes = bytes.size();
  progress.total_characters = characters.size();
  for (const std::string& character : characters) {
    for (char16_t unit : services_->SJISToWide(character)) {
      const SendResult result = SendCharacter(info.hwndFocus, unit);
      if (result == SendResult::kTaken) continue;
      // The player is back in the game by the time this is read: say which box, how far.
      const TypingCut cut =
          result == SendResult::kTimeout ? TypingCut::kTimeout : TypingCut::kWindowGone;
      NotifyInBackground(
          ToW(TypingCutNotice(static_cast<int>(slot), cut, progress, kCharacterWaitMs / 1000)));
      return;
    }
    progress.typed_bytes += character.size();
    ++progress.typed_characters;
  }
  RosterSlotTyped();
  DebugTrace("Handle hot key LEAVE...(normal)");
}

}  // namespace zuvikan
