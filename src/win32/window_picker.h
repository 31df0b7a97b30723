// Choosing the game from the visible windows of other running programs.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

struct PickedWindow {
  std::u16string title;
  std::u16string window_class;
  std::u16string exe;  // the executable's file name, no folder
};

// Lists the visible top-level windows of other processes (title, class, executable) in a
// modal window; true with `picked` set when the player chose one.
bool PickRunningWindow(HWND owner, HFONT font, PickedWindow& picked);

}  // namespace zuvikan
