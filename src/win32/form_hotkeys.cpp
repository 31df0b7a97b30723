// Typing a result box into the focused window of the application in front: one WM_CHAR per
// Shift-JIS byte, or per character as its UTF-16 unit, as the plan says.
#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/hot_keys.h"
#include "core/marker_confirmation.h"
#include "core/typing_cut_notice.h"
#include "core/typing_plan.h"
#include "win32/MyGameTools.h"
#include "win32/ZuvikanMain.h"
#include "win32/debug_trace.h"
#include "win32/elevation.h"
#include "win32/error_report.h"
#include "win32/os_error.h"
#include "win32/wide.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

// How long one character may take the target: as long as the system itself waits before it
// calls a window not responding. A game answers a WM_CHAR in a few milliseconds (1.6 ms
// measured under Wine), but commonly stalls for a second or two while it saves or loads a
// screen; that must not cut a biography off.
constexpr UINT kCharacterWaitMs = kAnswerWaitMs;

// The system's answers for the typing plan, each asked once and only when the plan asks.
class Win32TypingFacts : public TypingFacts {
 public:
  explicit Win32TypingFacts(std::function<std::u16string(ControlId)> box_text)
      : box_text_(std::move(box_text)) {}
  bool HasForegroundWindow() override { return (foreground_ = GetForegroundWindow()) != nullptr; }
  bool ForegroundIsOurs() override {
    thread_ = GetWindowThreadProcessId(foreground_, &process_id_);
    return thread_ == GetCurrentThreadId();
  }
  bool TargetRunsAboveUs() override { return RunsAboveUs(process_id_); }
  bool HasThreadInfo() override {
    static_assert(sizeof(info_) == 48, "the 32-bit thread GUI record");
    info_.cbSize = sizeof(info_);
    return GetGUIThreadInfo(thread_, &info_) != 0;
  }
  bool HasFocusWindow() override { return info_.hwndFocus != nullptr; }
  std::u16string BoxText(ControlId box) override { return box_text_(box); }
  bool FocusIsUnicode() override { return IsWindowUnicode(info_.hwndFocus) != 0; }
  bool RunsUnderWine() override { return zuvikan::RunsUnderWine(); }
  HWND focus() const { return info_.hwndFocus; }

 private:
  std::function<std::u16string(ControlId)> box_text_;
  HWND foreground_ = nullptr;
  DWORD process_id_ = 0;
  DWORD thread_ = 0;
  GUITHREADINFO info_ = {};
};

}  // namespace

// Sends one message and waits for the target to take it, within the bound. A message that is
// not taken in time ends the text: sending on would let later ones overtake it once the target
// wakes up.
TMainForm::SendResult TMainForm::SendCharacter(HWND target, unsigned value, bool ansi) {
  if (SendWithinWait(target, WM_CHAR, static_cast<WPARAM>(value), kCharacterWaitMs, ansi)) {
    return SendResult::kTaken;
  }
  if (IsWindow(target)) {
    DebugTrace(kTimeoutTrace);
    return SendResult::kTimeout;
  }
  DebugTrace(kWindowGoneTrace);
  return SendResult::kWindowGone;
}

// Takes a hot key that stops the text being typed out of the queue; the other hot keys pressed
// meanwhile go to `later`, to be handled once the text is done.
bool TMainForm::StopRequested(int slot, std::vector<MSG>& later) {
  MSG message;
  while (PeekMessageW(&message, handle_, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
    if (StopsTyping(static_cast<int>(message.wParam), slot)) return true;
    later.push_back(message);
  }
  return false;
}

void TMainForm::TypePlan(int slot, const HotKeyPlan& plan, HWND target) {
  const bool bytes = plan.form == TypingForm::kShiftJisBytes;
  std::vector<MSG> later;
  std::optional<TypingCut> cut;
  size_t taken = 0;
  bool in_pair = false;  // the byte taken last leads a character that its next byte ends
  while (taken < plan.MessageCount()) {
    const unsigned value = plan.Message(taken);
    const SendResult result = SendCharacter(target, value, bytes);
    if (result != SendResult::kTaken) {
      cut = result == SendResult::kTimeout ? TypingCut::kTimeout : TypingCut::kWindowGone;
      break;
    }
    ++taken;
    in_pair = bytes && !in_pair && IsShiftJisLeadByte(static_cast<unsigned char>(value));
    // A long text can be stopped, between two characters.
    if (!in_pair && taken < plan.MessageCount() && StopRequested(slot, later)) {
      DebugTrace(kStoppedTrace);
      cut = TypingCut::kStopped;
      break;
    }
  }
  for (const MSG& message : later) {
    PostMessageW(handle_, message.message, message.wParam, message.lParam);
  }
  if (cut) {
    // The player is back in the game by the time this is read: say which box, how far.
    NotifyInBackground(ToW(TypingCutNotice(slot, *cut, ProgressAfter(plan, taken, *services_),
                                           kCharacterWaitMs / 1000)));
    return;
  }
  RosterSlotTyped(slot);
  ShowGameNotice();
  DebugTrace(kTypedTrace);
}

void TMainForm::WMHotKey(WPARAM slot) {
  DebugTrace(kHotKeyEnterTrace);
  // The box a slot types holds all of its result first.
  if (SlotBox(static_cast<int>(slot)) == ControlId::memTranslated3) FinishResultPieces();
  Win32TypingFacts facts([this](ControlId box) { return ControlText(Control(box)); });
  const HotKeyPlan plan =
      PlanHotKey(static_cast<int>(slot), settings_.FTypingMessages, facts, *services_);
  if (plan.trace != nullptr) DebugTrace(plan.trace);
  switch (plan.action) {
    case HotKeyAction::kSwitch:
      SwitchForeWindow();
      return;
    case HotKeyAction::kNotifyElevated:
      // Windows drops what we would send to a program that runs elevated above us: say so.
      NotifyInBackground(kElevatedTargetMessage);
      return;
    case HotKeyAction::kType:
      // Stepping through a roster from the game, the player does not see the red box.
      if (roster_ &&
          !marker_confirmation_.MayType(static_cast<int>(slot), plan.bytes, GetTickCount64())) {
        DebugTrace(kMarkerHeldBackTrace);
        NotifyInBackground(ToW(MarkerHeldBackNotice(static_cast<int>(slot))));
        return;
      }
      TypePlan(static_cast<int>(slot), plan, facts.focus());
      return;
    case HotKeyAction::kNothing:
      return;
  }
}

}  // namespace zuvikan
