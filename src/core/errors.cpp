// The program's error type.
#include "core/errors.h"

#include "core/utf.h"

namespace zuvikan {

AppError AppError::Wide(std::u16string message) {
  AppError e;
  e.what_ = Utf16ToUtf8(message);
  e.wide_ = std::move(message);
  return e;
}

AppError AppError::Ansi(std::string message) {
  AppError e;
  e.is_ansi_ = true;
  e.what_ = message;
  e.ansi_ = std::move(message);
  return e;
}

AppError SystemError(unsigned long code, const std::u16string& text) {
  const std::string head = "System Error.  Code: " + std::to_string(code) + ".\r\n";
  return AppError::Wide(std::u16string(head.begin(), head.end()) + text);
}

}  // namespace zuvikan
