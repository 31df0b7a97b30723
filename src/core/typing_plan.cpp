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
const char kStoppedTrace[] = "Handle hot key LEAVE...(stopped)";

bool IsShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool StopsTyping(int pressed_slot, int typing_slot) {
  return pressed_slot == kSwitchSlot || pressed_slot == typing_slot;
}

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

// The whole characters among the first `end` bytes, and whether a lead byte then waits for
// its trail byte.
size_t WholeCharacters(const std::string& bytes, size_t end, bool& half) {
  size_t characters = 0, at = 0;
  while (at < end) {
    const size_t size = IsShiftJisLeadByte(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
    if (at + size > end) break;
    at += size;
    ++characters;
  }
  half = at < end;
  return characters;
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

size_t HotKeyPlan::MessageCount() const {
  return form == TypingForm::kShiftJisBytes ? bytes.size() : units.size();
}

unsigned HotKeyPlan::Message(size_t index) const {
  // A byte from 0x80 up is its unsigned value, never a negative number.
  return form == TypingForm::kShiftJisBytes ? static_cast<unsigned char>(bytes[index])
                                            : units[index];
}

HotKeyPlan PlanHotKey(int slot, TypingMessages messages, TypingFacts& facts,
                      TextServices& services) {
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
  HotKeyPlan plan;
  plan.action = HotKeyAction::kType;
  // The rule's facts are asked only where the key leaves the choice to it.
  const bool automatic = messages == TypingMessages::kAuto;
  const bool unicode_target = automatic && facts.FocusIsUnicode();
  const bool under_wine = automatic && facts.RunsUnderWine();
  plan.form = ChooseTypingForm(messages, under_wine, unicode_target);
  plan.bytes = services.WideToSJIS(text);
  if (plan.form == TypingForm::kUtf16Units) plan.units = services.SJISToWide(plan.bytes);
  return plan;
}

TypingProgress ProgressAfter(const HotKeyPlan& plan, size_t messages_taken,
                             TextServices& services) {
  TypingProgress progress;
  progress.total_bytes = plan.bytes.size();
  if (plan.form == TypingForm::kShiftJisBytes) {
    bool half = false;
    progress.typed_bytes = std::min(messages_taken, plan.bytes.size());
    progress.total_characters = WholeCharacters(plan.bytes, plan.bytes.size(), half);
    progress.typed_characters = WholeCharacters(plan.bytes, progress.typed_bytes, half);
    progress.half_character = half;
  } else {
    progress.total_characters = plan.units.size();
    progress.typed_characters = std::min(messages_taken, plan.units.size());
    // The system's conversion raises on an empty text.
    if (progress.typed_characters > 0) {
      progress.typed_bytes =
          services.WideToSJIS(plan.units.substr(0, progress.typed_characters)).size();
    }
  }
  // Each Shift-JIS character is one UTF-16 unit.
  const std::u16string text =
      plan.form == TypingForm::kShiftJisBytes ? services.SJISToWide(plan.bytes) : plan.units;
  const size_t typed = std::min(progress.typed_characters, text.size());
  const size_t tail = std::min(typed, kCutTailLength);
  progress.typed_tail = text.substr(typed - tail, tail);
  if (typed < text.size()) progress.next_character = text.substr(typed, 1);
  return progress;
}

}  // namespace zuvikan
