// Test helpers for what the core raises: the message of an action, and an error's text.
#pragma once

#include <functional>
#include <string>

#include "core/errors.h"

namespace zuvikan {

// The message `action` raises; empty when it raises none.
inline std::u16string Raised(const std::function<void()>& action) {
  try {
    action();
  } catch (const AppError& error) {
    return error.wide();
  }
  return u"";
}

// An error's text as the tests' conversions give it (the core's errors are UTF-16 here).
inline std::u16string WideText(const AppError& error) { return error.wide(); }

}  // namespace zuvikan
