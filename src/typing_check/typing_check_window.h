// The typing check's window as its test finds it: the class and the controls' identifiers.
#pragma once

namespace zuvikan {

inline constexpr wchar_t kTypingCheckClass[] = L"ZuvikanTypingCheck";

enum TypingCheckControl : int {
  kPromptLabel = 101,
  kField,  // the field that takes the character messages, as a game's does
  kTextLabel,
  kTextBox,  // what arrived, as text
  kHexLabel,
  kHexBox,        // what arrived, in hexadecimal
  kUnicodeCheck,  // the field is a Unicode window
  kClearButton,
};

}  // namespace zuvikan
