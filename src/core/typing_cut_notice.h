// What the player is told when a text stopped before its end: the game stalled past the wait
// bound or its field went away.
#pragma once

#include <cstddef>
#include <string>

namespace zuvikan {

enum class TypingCut {
  kTimeout,     // the game did not take a character within the wait bound
  kWindowGone,  // the field was gone
  kStopped,     // the player pressed the switch key or the slot's own key again
};

// How far one text got: what the game took of it, in Shift-JIS bytes and in whole characters.
struct TypingProgress {
  size_t typed_bytes = 0, total_bytes = 0;
  size_t typed_characters = 0, total_characters = 0;
  // Sent byte by byte, the text stopped between a lead byte and its trail byte: the next
  // character arrived in half.
  bool half_character = false;
  // Where the text stopped: the last characters that arrived (at most kCutTailLength), and the
  // character that was on its way, which a game that wakes up may still take.
  std::u16string typed_tail;
  std::u16string next_character;
};

constexpr size_t kCutTailLength = 8;

// Names the box, the counts ("只输入了 10234 字节中的 2158 字节") and where the text stopped;
// `wait_seconds` is the bound the game missed, after which the character on its way may still
// arrive. The rest of the text is never typed later, and the notice says so;
// a character that arrived in half is named too, since the game may show a stray sign for it.
std::u16string TypingCutNotice(int slot, TypingCut cut, const TypingProgress& progress,
                               unsigned wait_seconds);

}  // namespace zuvikan
