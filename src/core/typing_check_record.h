// What the typing check's field received, one character message at a time, and the two ways
// its boxes show it: as text and as hexadecimal.
#pragma once

#include <string>

namespace zuvikan {

// The code page an ANSI field's bytes are read in, as the platform has it.
struct CodePageReader {
  bool (*is_lead_byte)(unsigned char);
  std::u16string (*decode)(const std::string& bytes);
};

class TypingCheckRecord {
 public:
  // An ANSI field receives one byte a message, a Unicode field one UTF-16 unit.
  explicit TypingCheckRecord(bool unicode) : unicode_(unicode) {}
  bool unicode() const { return unicode_; }
  // A character message's wParam: its low byte, or its low 16 bits in a Unicode field.
  void Receive(unsigned long wparam);
  void Clear();
  // Each byte as two digits or each unit as four, a blank between: "90 44 93 63", "7E54 7530".
  std::u16string Hex() const;
  // The units as they are; or the bytes read in the code page, all but a last lead byte, which
  // waits for its trail byte as a field of that code page does.
  std::u16string Text(const CodePageReader& code_page) const;

 private:
  bool unicode_;
  std::u16string received_;  // bytes or units, one a message
};

}  // namespace zuvikan
