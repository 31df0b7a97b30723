// One running copy per signed-in user: a second start hands over to the first and ends, so
// one copy holds the hot keys and what the player sees is what is typed.
#pragma once

#include <windows.h>

namespace zuvikan {

class SingleInstance {
 public:
  // Takes the user's named mutex; `first()` is false when another copy holds it.
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  bool first() const { return first_; }

 private:
  HANDLE mutex_ = nullptr;
  bool first_ = true;
};

// Brings the running copy's window to the front (its message box, when one is open), waiting
// a little for a copy that is still starting.
void BringRunningCopyForward();

}  // namespace zuvikan
