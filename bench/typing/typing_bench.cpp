// Bytes typed per second into the stand-in game by a hot key, beside the floor measured in the
// same run: bare SendMessageA round trips from this program to the same game window.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "driver.h"

namespace {

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

}  // namespace

int main() {
  const std::wstring folder = driver::FreshFolder(L"typing-bench");
  // The field keeps no text, so that neither the typing nor the floor pays for a growing edit.
  driver::Game::Options options;
  options.record_only = true;
  driver::Game game(folder, options);
  if (!game.WaitShown()) return std::fprintf(stderr, "the stand-in game did not start\n"), 1;
  driver::Tool tool(folder, folder + L"\\tool-stderr.txt", std::vector<std::wstring>());
  if (!tool.WaitShown()) return std::fprintf(stderr, "the tool did not start\n"), 1;

  // A biography-sized text of kanji, kana and ASCII, typed by slot 5 from the memo.
  std::wstring text;
  const std::wstring piece = driver::Widen("織田信長は尾張の大名。Oda ");
  for (int i = 0; i < 150; ++i) text += piece;
  const size_t expected_bytes = static_cast<size_t>(WideCharToMultiByte(
      932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr));
  tool.SetText("memTranslated3", text);

  game.Activate();
  const LARGE_INTEGER typing_start = Now();
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD5});
  if (!game.WaitReceived(expected_bytes, 120000)) {
    std::fprintf(stderr, "only %u of %u bytes arrived\n",
                 static_cast<unsigned>(game.Received().size()),
                 static_cast<unsigned>(expected_bytes));
    return 1;
  }
  const double typing_seconds = Seconds(typing_start, Now());

  // The floor: one synchronous round trip per message to the game's field, nothing else; a
  // character message is recorded by the game as the typed ones are.
  const int round_trips = 2000;
  const LARGE_INTEGER floor_start = Now();
  for (int i = 0; i < round_trips; ++i) SendMessageA(game.edit(), WM_CHAR, 'a', 0);
  const double floor_seconds = Seconds(floor_start, Now());

  const double typed_per_second = static_cast<double>(expected_bytes) / typing_seconds;
  const double floor_per_second = round_trips / floor_seconds;
  std::printf("typed: %u bytes (%u characters) in %.3f s = %.0f bytes/s\n",
              static_cast<unsigned>(expected_bytes), static_cast<unsigned>(text.size()),
              typing_seconds, typed_per_second);
  std::printf("floor: %d bare SendMessageA WM_CHAR round trips in %.3f s = %.0f per second\n",
              round_trips, floor_seconds, floor_per_second);
  std::printf("typed bytes per floor round trip: %.2f\n", typed_per_second / floor_per_second);
  tool.Close();
  return 0;
}
