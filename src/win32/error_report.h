// The one place where an error that leaves a handler is shown to the user.
#pragma once

#include <windows.h>

namespace zuvikan {

// The caption of every error box.
extern const wchar_t kErrorBoxCaption[];

// Shows the current exception's message in a message box with an error icon. Call it only
// from inside a catch block.
void ReportCurrentException(HWND owner);

// Runs a handler; an exception that leaves it is reported and the program goes on.
template <typename Handler>
bool Guarded(HWND owner, Handler&& handler) {
  try {
    handler();
    return true;
  } catch (...) {
    ReportCurrentException(owner);
    return false;
  }
}

}  // namespace zuvikan
