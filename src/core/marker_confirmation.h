// With a roster open the player steps through generals from the game and never sees the red
// result boxes: a text that holds the marker "?" (a character without a Shift-JIS form) is
// typed only when its hot key is pressed a second time soon after.
#pragma once

#include <cstdint>
#include <string>

namespace zuvikan {

// How soon the second press must follow the first.
constexpr uint64_t kMarkerConfirmMs = 5000;

class MarkerConfirmation {
 public:
  // Whether slot `slot` may type `shift_jis` (its text in Shift-JIS) at `now_ms`: a text
  // without the marker always; one with it when the same slot asked for the same text within
  // kMarkerConfirmMs. False: the caller warns, and the next press decides.
  bool MayType(int slot, const std::string& shift_jis, uint64_t now_ms);

 private:
  int slot_ = 0;  // the slot warned about, 0 when none
  std::string text_;
  uint64_t warned_at_ = 0;
};

// The player's notice when a press was held back ("“汉字3”里有 ?…").
std::u16string MarkerHeldBackNotice(int slot);

// The trace line of a press held back.
extern const char kMarkerHeldBackTrace[];  // "Handle hot key LEAVE...(marker, press again)"

}  // namespace zuvikan
