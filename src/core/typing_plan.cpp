// The decision chain of a hot key, from the system's facts to what is sent.
#include "core/typing_plan.h"

#include <algorithm>
#include <iterator>

#include "core/hot_keys.h"

namespace zuvikan {

const char kHotKeyEnterTrace[] = "Handle hot key ENTER...";
const char kTypedTrace[] = "Handle hot key LEAVE...(normal)";
const char kTimeoutTrace[] = "Handle hot key LEAVE...(timeout)";
const char kWindowGoneTrace[] = "Handle hot key LEAVE...(window gone)";

namespace {

// Each typing slot's result box and the label beside it, slot 1 first.
struct SlotRow {
  ControlId box;
  ControlId label;
};
constexpr SlotRow kSlotRows[] = {
    {ControlId::edTranslated1, ControlId::Label2},  {ControlId::edTranslated2, ControlId::Label6},
    {ControlId::edKata1, ControlId::Label4},        {ControlId::edKata2, ControlId::Label7},
    {ControlId::memTranslated3, ControlId::Label9},
};

const SlotRow* RowOfSlot(int slot) {
  return slot >= 1 && slot <= static_cast<int>(std::size(kSlotRows)) ? &kSlotRows[slot - 1]
                                                                     : nullptr;
}

// A plan that types nothing.
HotKeyPlan Untyped(HotKeyAction action, const char* trace = nullptr) {
  HotKeyPlan plan;
  plan.action = action;
  plan.trace = trace;
  return plan;
}

}  // namespace

std::optional<ControlId> SlotBox(int slot) {
  const SlotRow* row = RowOfSlot(slot);
  return row ? std::optional<ControlId>(row->box) : std::nullopt;
}

std::u16string SlotBoxLabel(int slot) {
  const SlotRow* row = RowOfSlot(slot);
  if (row == nullptr) return {};
  std::u16string label = DesignText(LayoutOf(row->label));
  if (!label.empty() && label.back() == u'：') label.pop_back();
  return label;
}

HotKeyPlan PlanHotKey(int slot, TypingFacts& facts, TextServices& services) {
  if (slot == kSwitchSlot) return Untyped(HotKeyAction::kSwitch);
  if (!facts.HasForegroundWindow()) return {};
  if (facts.ForegroundIsOurs())
    return Untyped(HotKeyAction::kNothing, "It the thread it self, do nothing");
  if (facts.TargetRunsAboveUs()) {
    return Untyped(HotKeyAction::kNotifyElevated, "Handle hot key LEAVE...(target elevated)");
  }
  if (!facts.HasThreadInfo())
    return Untyped(HotKeyAction::kNothing, "Can not get the active window(cond 1)");
  if (!facts.HasFocusWindow())
    return Untyped(HotKeyAction::kNothing, "Can not get the active window(cond 2)");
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
