// What a hot key does: the decision chain from the facts the system gives to the messages to
// send into the game, in the form its window reads, or the reason nothing is sent, with its
// trace line.
#pragma once

#include <optional>
#include <string>

#include "core/main_form_layout.h"
#include "core/text_services.h"
#include "core/typing_cut_notice.h"
#include "core/typing_form.h"

namespace zuvikan {

// The trace lines of a hot key, word for word as the debugger output shows them.
extern const char kHotKeyEnterTrace[];  // "Handle hot key ENTER..."
extern const char kTypedTrace[];        // "Handle hot key LEAVE...(normal)"
extern const char kTimeoutTrace[];      // "Handle hot key LEAVE...(timeout)"
extern const char kWindowGoneTrace[];   // "Handle hot key LEAVE...(window gone)"
extern const char kStoppedTrace[];      // "Handle hot key LEAVE...(stopped)"

// Shift-JIS's double-byte characters begin with these bytes; the half-width katakana between
// them are single bytes.
bool IsShiftJisLeadByte(unsigned char byte);

// Whether a hot key pressed while a text is being typed stops it: the switch key, or the
// typing slot's own key pressed again.
bool StopsTyping(int pressed_slot, int typing_slot);

// The result box a typing slot types; none for any other slot.
std::optional<ControlId> SlotBox(int slot);

// The result box a typing slot types, as its label names it ("汉字3"); empty for others.
std::u16string SlotBoxLabel(int slot);

// The facts a hot key is decided on, asked in the plan's order and only as far as it needs.
class TypingFacts {
 public:
  virtual ~TypingFacts() = default;
  virtual bool HasForegroundWindow() = 0;
  // The foreground window belongs to the tool's own thread.
  virtual bool ForegroundIsOurs() = 0;
  // The foreground window's program runs elevated above the tool: the system would drop
  // what is sent to it.
  virtual bool TargetRunsAboveUs() = 0;
  // The foreground thread's GUI record could be read, and it names a focus window.
  virtual bool HasThreadInfo() = 0;
  virtual bool HasFocusWindow() = 0;
  virtual std::u16string BoxText(ControlId box) = 0;
  // Asked for the typing_messages rule only: the focus window reads UTF-16 (IsWindowUnicode),
  // and the tool runs under Wine.
  virtual bool FocusIsUnicode() = 0;
  virtual bool RunsUnderWine() = 0;
};

enum class HotKeyAction {
  kSwitch,          // the switch slot: between the tool and the game
  kType,            // send the plan's messages to the focus window, then trace kTypedTrace
  kNotifyElevated,  // tell the user the target runs elevated
  kNothing,         // send nothing
};

struct HotKeyPlan {
  HotKeyAction action = HotKeyAction::kNothing;
  // Written once the plan is made (kHotKeyEnterTrace came before); null for none.
  const char* trace = nullptr;
  TypingForm form = TypingForm::kUtf16Units;
  // The box's text in Shift-JIS.
  std::string bytes;
  // For kUtf16Units, the bytes back in UTF-16: each unit is one Shift-JIS character, which
  // an 8-bit window receives as exactly its one or two bytes, lead byte first.
  std::u16string units;

  // The WM_CHAR messages to send, in order: each one's wParam, a byte 0..255 or a unit.
  size_t MessageCount() const;
  unsigned Message(size_t index) const;
};

// Raises the services' errors of the conversion to Shift-JIS.
HotKeyPlan PlanHotKey(int slot, TypingMessages messages, TypingFacts& facts,
                      TextServices& services);

// How far a typed plan got when the game took its first `messages_taken` messages: asked only
// when a text is cut off, so the whole text is never cut into characters up front.
TypingProgress ProgressAfter(const HotKeyPlan& plan, size_t messages_taken, TextServices& services);

}  // namespace zuvikan
