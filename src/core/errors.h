// The program's one error type: a message for the user, either UTF-16 or 8-bit ANSI text.
#pragma once

#include <exception>
#include <string>

namespace zuvikan {

// Errors are exceptions that carry a message; the message loop shows it in a message box.
// Messages built from configuration bytes stay 8-bit (ANSI code page) until they are shown,
// because only the Win32 layer knows the code page to widen them with.
class AppError : public std::exception {
 public:
  static AppError Wide(std::u16string message);
  static AppError Ansi(std::string message);

  bool is_ansi() const { return is_ansi_; }
  const std::u16string& wide() const { return wide_; }
  const std::string& ansi() const { return ansi_; }
  // UTF-8 rendering for logs and test failure output (ANSI bytes are passed through).
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  AppError() = default;
  bool is_ansi_ = false;
  std::u16string wide_;
  std::string ansi_;
  std::string what_;
};

// A failed system call's error as the system words it: "System Error.  Code: %d." and, on the
// next line, the system's text for the code.
AppError SystemError(unsigned long code, const std::u16string& text);

}  // namespace zuvikan
