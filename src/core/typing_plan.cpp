// The decision chain of a hot key, from the system's facts to what is sent.
#include "core/typing_plan.h"

#include <algorithm>

#include "core/hot_keys.h"

namespace zuvikan {

const char kHotKeyEnterTrace[] = "Handle hot key ENTER...";
const char kTypedTrace[] = "Handle hot key LEAVE...(normal)";
const char kTimeoutTrace[] = "Handle hot key LEAVE...(timeout)";
const char kWindowGoneTrace[] = "Handle hot key LEAVE...(window gone)";

std::optional<ControlId> SlotBox(int slot) {
  switch (slot) {
    case 1:
      return ControlId::edTranslated1;
    case 2:
      return ControlId::edTranslated2;
    case 3:
      return ControlId::edKata1;
    case 4:
      return ControlId::edKata2;
    case 5:
      return ControlId::memTranslated3;
    default:
      return std::nullopt;
  }
}

HotKeyPlan PlanHotKey(int slot, TypingFacts& facts, TextServices& services) {
  if (slot == kSwitchSlot) return {HotKeyAction::kSwitch};
  if (!facts.HasForegroundWindow()) return {};
  if (facts.ForegroundIsOurs())
    return {HotKeyAction::kNothing, "It the thread it self, do nothing"};
  if (facts.TargetRunsAboveUs()) {
    return {HotKeyAction::kNotifyElevated, "Handle hot key LEAVE...(target elevated)"};
  }
  if (!facts.HasThreadInfo())
    return {HotKeyAction::kNothing, "Can not get the active window(cond 1)"};
  if (!facts.HasFocusWindow())
    return {HotKeyAction::kNothing, "Can not get the active window(cond 2)"};
  const std::optional<ControlId> box = SlotBox(slot);
  const std::u16string text = box ? facts.BoxText(*box) : std::u16string();
  if (text.empty()) return {};
  // The game must receive the Shift-JIS bytes themselves. The 8-bit form of WM_CHAR does not
  // carry them there: the system widens it with the sender's ANSI code page (936 on a Chinese
  // system), so the game (932) gets other bytes. Each character goes as its UTF-16 unit
  // instead, which the game's 8-bit window turns back into exactly its Shift-JIS bytes.
  const std::string bytes = services.WideToSJIS(text);
  return {HotKeyAction::kType, nullptr, services.SJISToWide(bytes), bytes.size()};
}

TypingProgress ProgressAfter(const HotKeyPlan& plan, size_t units_taken, TextServices& services) {
  TypingProgress progress;
  progress.total_bytes = plan.byte_count;
  progress.total_characters = plan.units.size();
  progress.typed_characters = std::min(units_taken, plan.units.size());
  // The system's conversion raises on an empty text.
  if (progress.typed_characters > 0) {
    progress.typed_bytes =
        services.WideToSJIS(plan.units.substr(0, progress.typed_characters)).size();
  }
  return progress;
}

}  // namespace zuvikan
