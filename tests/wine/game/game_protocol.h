// What the stand-in game and the test driver agree on: its default names and its control messages.
#pragma once

#include <windows.h>

namespace game {

constexpr char kWindowClass[] = "KOEI_NOBUNAGA_12_WINDOW";
constexpr char kExeName[] = "Nobu12PK.exe";
constexpr char kDefaultTitle[] = "Nobunaga stand-in";

// Posted to the main window: stop reading messages for wParam milliseconds, as a game that
// hangs does.
constexpr UINT kHangMessage = WM_APP + 1;
// Sent to the main window: the edit that records character messages.
constexpr UINT kEditMessage = WM_APP + 2;

// Sent to the main window: the game's ANSI code page.
constexpr UINT kCodePageMessage = WM_APP + 3;

// Sent to the main window: the edit takes wParam more character messages, then stops for
// lParam milliseconds before the next one, as a game that saves or loads in the middle of a
// text does.
constexpr UINT kStallMessage = WM_APP + 4;

}  // namespace game
