// A strip in front of the game that shows a notice for a few seconds: top-most, never active,
// and clicks go through it to the game below.
#pragma once

#include <windows.h>

#include "core/game_notice.h"

namespace zuvikan {

class GameNoticeWindow {
 public:
  GameNoticeWindow(HINSTANCE instance, HFONT font);
  ~GameNoticeWindow();
  GameNoticeWindow(const GameNoticeWindow&) = delete;
  GameNoticeWindow& operator=(const GameNoticeWindow&) = delete;

  // Shows `notice` at the bottom right of the screen for kGameNoticeMs, in place of the last.
  void Show(const GameNoticeText& notice);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();

  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  GameNoticeText notice_;
};

}  // namespace zuvikan
