// Which form of WM_CHAR carries a text into the game's window: its Shift-JIS bytes or its
// UTF-16 units, chosen from what the target window reads and where the tool runs.
#pragma once

namespace zuvikan {

// The configuration key typing_messages: the rule below, or one form whatever the target.
enum class TypingMessages { kAuto, kBytes, kUnicode };

enum class TypingForm {
  kShiftJisBytes,  // each byte its own 8-bit WM_CHAR, lead byte first
  kUtf16Units,     // each character's UTF-16 unit as one WM_CHAR
};

// With kAuto: a Unicode window reads UTF-16 units anywhere. An ANSI window on Windows gets the
// bytes themselves, which the system passes through unchanged to another process's ANSI
// window, whereas it narrows a Unicode WM_CHAR for it through a fixed Western table. Under
// Wine an 8-bit WM_CHAR is widened with the sender's code page instead, so the units go, and
// the ANSI window narrows each back into exactly its Shift-JIS bytes.
TypingForm ChooseTypingForm(TypingMessages key, bool under_wine, bool unicode_target);

}  // namespace zuvikan
