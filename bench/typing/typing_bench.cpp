// Messages and bytes per second that a hot key types into the stand-in game, beside the floor
// measured in the same run: bare SendMessageA round trips from this program to the same window.
// The tool sends one message per character, which reaches the game as one or two bytes; the
// floor sends one byte per message. Both are run several times, taking turns.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../run_timing.h"
#include "driver.h"

namespace {

using bench_timing::Figures;
using bench_timing::Now;
using bench_timing::Seconds;

void PrintRow(const char* what, const Figures& figures) {
  std::printf("  %-28s %9.0f %9.0f %9.0f\n", what, figures.Median(), figures.Min(), figures.Max());
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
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
  const size_t text_bytes = static_cast<size_t>(WideCharToMultiByte(
      932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr));
  tool.SetText("memTranslated3", text);

  // The floor's messages: as many as the typing sends, each recorded by the game as the typed
  // ones are.
  const size_t floor_messages = text.size();
  Figures typed_messages, typed_bytes, floor_rate;
  for (int run = 0; run < runs; ++run) {
    const size_t before = game.Received().size();
    game.Activate();
    const LARGE_INTEGER typing_start = Now();
    driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD5});
    if (!game.WaitReceived(before + text_bytes, 120000)) {
      std::fprintf(stderr, "only %u of %u bytes arrived\n",
                   static_cast<unsigned>(game.Received().size() - before),
                   static_cast<unsigned>(text_bytes));
      return 1;
    }
    const double typing_seconds = Seconds(typing_start, Now());
    typed_messages.values.push_back(static_cast<double>(text.size()) / typing_seconds);
    typed_bytes.values.push_back(static_cast<double>(text_bytes) / typing_seconds);

    const LARGE_INTEGER floor_start = Now();
    for (size_t i = 0; i < floor_messages; ++i) SendMessageA(game.edit(), WM_CHAR, 'a', 0);
    floor_rate.values.push_back(static_cast<double>(floor_messages) / Seconds(floor_start, Now()));
  }
  tool.Close();

  std::printf(
      "typing %u characters (%u bytes in code page 932) by a hot key, beside %u bare\n"
      "SendMessageA WM_CHAR round trips of one byte each; %d runs taking turns:\n",
      static_cast<unsigned>(text.size()), static_cast<unsigned>(text_bytes),
      static_cast<unsigned>(floor_messages), runs);
  std::printf("  %-28s %9s %9s %9s\n", "per second", "median", "min", "max");
  PrintRow("typed messages", typed_messages);
  PrintRow("floor messages", floor_rate);
  PrintRow("typed bytes", typed_bytes);
  PrintRow("floor bytes (one a message)", floor_rate);
  std::printf(
      "typed messages per second / floor messages per second (medians): %.2f;"
      " bytes: %.2f\n",
      typed_messages.Median() / floor_rate.Median(), typed_bytes.Median() / floor_rate.Median());
  return 0;
}
