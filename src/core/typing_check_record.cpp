// What the typing check's field received, and how its boxes show it.
#include "core/typing_check_record.h"

namespace zuvikan {

void TypingCheckRecord::Receive(unsigned long wparam) {
  received_ += static_cast<char16_t>(unicode_ ? wparam & 0xFFFF : wparam & 0xFF);
}

void TypingCheckRecord::Clear() { received_.clear(); }

std::u16string TypingCheckRecord::Hex() const {
  static const char kDigits[] = "0123456789ABCDEF";
  const int digits = unicode_ ? 4 : 2;
  std::u16string text;
  for (char16_t value : received_) {
    if (!text.empty()) text += u' ';
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
      text += kDigits[(value >> shift) & 0xF];
  }
  return text;
}

std::u16string TypingCheckRecord::Text(const CodePageReader& code_page) const {
  if (unicode_) return received_;
  std::string bytes(received_.begin(), received_.end());
  size_t complete = 0;
  while (complete < bytes.size()) {
    const bool lead = code_page.is_lead_byte(static_cast<unsigned char>(bytes[complete]));
    if (lead && complete + 1 == bytes.size()) break;
    complete += lead ? 2 : 1;
  }
  bytes.resize(complete);
  return code_page.decode(bytes);
}

}  // namespace zuvikan
