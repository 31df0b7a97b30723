// Opening a roster of 10,000 rows and loading its next row from the game, beside the peer
// measured in the same run: the same rows converted one by one through the convert button.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../run_timing.h"
#include "driver.h"

namespace {

using bench_timing::Now;
using bench_timing::Seconds;

constexpr int kRows = 10000;
constexpr int kSteps = 50;

struct Row {
  std::string family, given, biography;
};

// Names and a biography of the length a scenario gives, varied so that no two rows are alike.
std::vector<Row> MakeRows() {
  const char* const families[] = {"曹", "刘", "孙", "诸葛", "司马", "夏侯", "关", "张", "赵", "马",
                                  "黄", "魏", "姜", "陆",   "吕",   "周",   "鲁", "甘", "徐", "许"};
  const char* const givens[] = {"操",   "备",   "权",   "亮",   "懿",   "惇",   "羽",
                                "飞",   "云",   "超",   "忠",   "延",   "维",   "逊",
                                "蒙",   "瑜",   "肃",   "宁",   "晃",   "褚",   "文远",
                                "仲达", "子龙", "孟起", "汉升", "文长", "伯约", "伯言"};
  std::vector<Row> rows;
  for (int i = 0; i < kRows; ++i) {
    Row row;
    row.family = families[i % 20];
    row.given = givens[(i / 20) % 28];
    row.biography = "字" + row.given + "，第" + std::to_string(i + 1) +
                    "位武将。少有大志，从军征战，屡立战功，官至将军。";
    rows.push_back(row);
  }
  return rows;
}

std::string RosterCsv(const std::vector<Row>& rows) {
  std::string csv = "\xEF\xBB\xBF姓,名,列传\r\n";
  for (const Row& row : rows) csv += row.family + "," + row.given + "," + row.biography + "\r\n";
  return csv;
}

bool CaptionHas(HWND window, const std::wstring& part) {
  return driver::WindowText(window).find(part) != std::wstring::npos;
}

// Ctrl+Alt+NumPad6 down and up at once (the driver's key presses pause after the keys).
void PressNext() {
  const WORD keys[] = {VK_CONTROL, VK_MENU, VK_NUMPAD6};
  INPUT inputs[6] = {};
  for (int i = 0; i < 6; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i < 3 ? i : 5 - i];
    inputs[i].ki.dwFlags = i < 3 ? 0 : KEYEVENTF_KEYUP;
  }
  SendInput(6, inputs, sizeof(INPUT));
}

// Presses "next" and waits for the caption to hold `part`: seconds, or a negative when it never
// did.
double TimeNext(HWND tool, const std::wstring& part) {
  const LARGE_INTEGER start = Now();
  PressNext();
  if (!driver::WaitFor([&] { return CaptionHas(tool, part); }, 10000)) return -1;
  return Seconds(start, Now());
}

bool Answers(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

}  // namespace

int main() {
  const std::wstring folder = driver::FreshFolder(L"roster-bench");
  const std::vector<Row> rows = MakeRows();
  const std::wstring roster = folder + L"\\roster.csv";
  driver::WriteFileBytes(roster, RosterCsv(rows));
  driver::SetNumLock(true);
  driver::Game game(folder);
  if (!game.WaitShown()) return std::fprintf(stderr, "the stand-in game did not start\n"), 1;
  driver::Tool tool(folder);
  if (!tool.WaitShown()) return std::fprintf(stderr, "the tool did not start\n"), 1;

  // Opening: from the drop until the list holds every row, the first is loaded and the list
  // answers.
  const std::wstring first = L"名单 1/" + std::to_wstring(kRows);
  const LARGE_INTEGER open_start = Now();
  if (!driver::DropFile(tool.window(), tool.process().id(), roster)) {
    return std::fprintf(stderr, "the drop failed\n"), 1;
  }
  HWND list = nullptr;
  const bool opened = driver::WaitFor(
      [&] {
        HWND window = driver::FindTopWindow(tool.process().id(), L"TRosterForm");
        if (window == nullptr || driver::WindowText(window) != first) return false;
        list = FindWindowExW(window, nullptr, L"SysListView32", nullptr);
        return list != nullptr && SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == kRows;
      },
      60000);
  if (!opened || !Answers(list)) return std::fprintf(stderr, "the roster did not open\n"), 1;
  UpdateWindow(list);
  const double open_seconds = Seconds(open_start, Now());

  // Scrolling to the end converts only the rows that come into view.
  const LARGE_INTEGER scroll_start = Now();
  SendMessageW(list, LVM_ENSUREVISIBLE, kRows - 1, FALSE);
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Answers(list);
  const double scroll_seconds = Seconds(scroll_start, Now());

  // The next row from the game, each until the caption names it.
  std::vector<double> steps;
  game.Activate();
  for (int i = 0; i < kSteps; ++i) {
    const double seconds =
        TimeNext(tool.window(), L"名单 " + std::to_wstring(i + 2) + L"/" + std::to_wstring(kRows));
    if (seconds < 0) return std::fprintf(stderr, "row %d did not load\n", i + 2), 1;
    steps.push_back(seconds);
  }

  // The peer: the same rows typed into the boxes and converted by the button, one by one.
  HWND button = tool.Control("btnTranslate");
  std::vector<double> clicks;
  for (int i = 1; i <= kSteps; ++i) {
    const Row& row = rows[static_cast<size_t>(i)];
    const LARGE_INTEGER click_start = Now();
    tool.SetText("edText1", driver::Widen(row.family));
    tool.SetText("edText2", driver::Widen(row.given));
    tool.SetText("edText3", driver::Widen(row.biography));
    SendMessageW(button, BM_CLICK, 0, 0);
    clicks.push_back(Seconds(click_start, Now()));
  }

  // The floor of the same path: a roster of one row, where "next" only says so in the caption.
  const std::wstring single = folder + L"\\single.csv";
  driver::WriteFileBytes(single, "\xEF\xBB\xBF曹,操\r\n");
  if (!driver::DropFile(tool.window(), tool.process().id(), single) ||
      !driver::WaitFor([&] { return CaptionHas(tool.window(), L"名单 1/1"); })) {
    return std::fprintf(stderr, "the one-row roster did not open\n"), 1;
  }
  game.Activate();
  std::vector<double> floors;
  for (int i = 0; i < 10; ++i) {
    const double seconds = TimeNext(tool.window(), L"已是最后一个");
    if (seconds < 0) return std::fprintf(stderr, "the end of the list was not shown\n"), 1;
    floors.push_back(seconds);
    // Back to the row's own caption, so that the next press changes it again.
    tool.Activate();
    driver::DropFile(tool.window(), tool.process().id(), single);
    driver::WaitFor([&] { return !CaptionHas(tool.window(), L"已是最后一个"); });
    game.Activate();
  }

  auto mean = [](const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return sum / static_cast<double>(values.size());
  };
  const double step_mean = mean(steps), click_mean = mean(clicks), floor_mean = mean(floors);
  const double step_max = *std::max_element(steps.begin(), steps.end());
  std::printf("roster of %d rows: open and show %.3f s (target < 2 s)\n", kRows, open_seconds);
  std::printf("scroll to the last row and paint: %.3f s\n", scroll_seconds);
  std::printf("next row from the game: mean %.1f ms, max %.1f ms over %d rows (target < 100 ms)\n",
              step_mean * 1000, step_max * 1000, kSteps);
  std::printf("floor, the hot key and a caption alone: mean %.1f ms\n", floor_mean * 1000);
  std::printf("peer, convert button per row: mean %.1f ms; all %d rows one by one: %.1f s\n",
              click_mean * 1000, kRows, click_mean * kRows);
  std::printf("open / converting every row by the button: %.4f\n",
              open_seconds / (click_mean * kRows));
  tool.Close();
  return 0;
}
