// Opening rosters of 1,000 and 100,000 rows and loading their next rows from the game, the
// step's cost at both sizes beside each other, and beside the peer measured in the same run:
// the same rows converted one by one through the convert button.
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

constexpr int kSmallRoster = 1000, kLargeRoster = 100000;
constexpr int kSteps = 50;

struct Row {
  std::string family, given, biography;
};

// Names and a biography of the length a scenario gives, varied so that no two rows are alike.
std::vector<Row> MakeRows(int count) {
  const char* const families[] = {"曹", "刘", "孙", "诸葛", "司马", "夏侯", "关", "张", "赵", "马",
                                  "黄", "魏", "姜", "陆",   "吕",   "周",   "鲁", "甘", "徐", "许"};
  const char* const givens[] = {"操",   "备",   "权",   "亮",   "懿",   "惇",   "羽",
                                "飞",   "云",   "超",   "忠",   "延",   "维",   "逊",
                                "蒙",   "瑜",   "肃",   "宁",   "晃",   "褚",   "文远",
                                "仲达", "子龙", "孟起", "汉升", "文长", "伯约", "伯言"};
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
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

// Drops a roster on the tool over boxes the peer typed into: it asks first, and gets "yes".
bool DropRoster(driver::Tool& tool, const std::wstring& path) {
  if (!driver::DropFile(tool.window(), tool.process().id(), path)) return false;
  for (HWND box : driver::WaitForMessageBoxes(tool.process().id(), 1500)) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDYES)));
  }
  return true;
}

struct Stepping {
  int rows = 0;
  double open_seconds = 0, scroll_seconds = 0;
  std::vector<double> steps;
};

// Opens a roster of `rows.size()` rows by a drop, scrolls its list to the end, then loads its
// next rows from the game one by one; false (with a message) where something did not happen.
bool MeasureRoster(driver::Tool& tool, driver::Game& game, const std::wstring& path,
                   const std::vector<Row>& rows, Stepping& result) {
  const int count = static_cast<int>(rows.size());
  result.rows = count;
  driver::WriteFileBytes(path, RosterCsv(rows));
  // Opening: from the drop until the list holds every row, the first is loaded and the list
  // answers.
  const std::wstring first = L"名单 1/" + std::to_wstring(count);
  tool.Activate();
  const LARGE_INTEGER open_start = Now();
  if (!driver::DropFile(tool.window(), tool.process().id(), path)) {
    return std::fprintf(stderr, "the drop failed\n"), false;
  }
  HWND list = nullptr;
  const bool opened = driver::WaitFor(
      [&] {
        HWND window = driver::FindTopWindow(tool.process().id(), L"TRosterForm");
        if (window == nullptr || driver::WindowText(window) != first) return false;
        list = FindWindowExW(window, nullptr, L"SysListView32", nullptr);
        return list != nullptr && SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == count;
      },
      120000);
  if (!opened || !Answers(list)) return std::fprintf(stderr, "the roster did not open\n"), false;
  UpdateWindow(list);
  result.open_seconds = Seconds(open_start, Now());

  // Scrolling to the end converts only the rows that come into view.
  const LARGE_INTEGER scroll_start = Now();
  SendMessageW(list, LVM_ENSUREVISIBLE, count - 1, FALSE);
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Answers(list);
  result.scroll_seconds = Seconds(scroll_start, Now());

  // The next row from the game, each until the caption names it.
  game.Activate();
  for (int i = 0; i < kSteps; ++i) {
    const double seconds =
        TimeNext(tool.window(), L"名单 " + std::to_wstring(i + 2) + L"/" + std::to_wstring(count));
    if (seconds < 0) return std::fprintf(stderr, "row %d did not load\n", i + 2), false;
    result.steps.push_back(seconds);
  }
  return true;
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

int main() {
  const std::wstring folder = driver::FreshFolder(L"roster-bench");
  driver::SetNumLock(true);
  driver::Game game(folder);
  if (!game.WaitShown()) return std::fprintf(stderr, "the stand-in game did not start\n"), 1;
  driver::Tool tool(folder);
  if (!tool.WaitShown()) return std::fprintf(stderr, "the tool did not start\n"), 1;

  Stepping small, large;
  const std::vector<Row> rows = MakeRows(kLargeRoster);
  if (!MeasureRoster(tool, game, folder + L"\\small.csv",
                     std::vector<Row>(rows.begin(), rows.begin() + kSmallRoster), small) ||
      !MeasureRoster(tool, game, folder + L"\\roster.csv", rows, large)) {
    return 1;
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
  tool.Activate();
  if (!DropRoster(tool, single) ||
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

  const double click_mean = Mean(clicks), floor_mean = Mean(floors);
  for (const Stepping* measured : {&small, &large}) {
    std::printf("roster of %d rows: open and show %.3f s (target < 2 s at 10,000 rows)\n",
                measured->rows, measured->open_seconds);
    std::printf("  scroll to the last row and paint: %.3f s\n", measured->scroll_seconds);
    std::printf(
        "  next row from the game: mean %.1f ms, max %.1f ms over %d rows (target < 100 ms)\n",
        Mean(measured->steps) * 1000,
        *std::max_element(measured->steps.begin(), measured->steps.end()) * 1000, kSteps);
  }
  std::printf("next row at %d rows / at %d rows: %.2f (target <= 1.2)\n", kLargeRoster,
              kSmallRoster, Mean(large.steps) / Mean(small.steps));
  std::printf("floor, the hot key and a caption alone: mean %.1f ms\n", floor_mean * 1000);
  std::printf("peer, convert button per row: mean %.1f ms; all %d rows one by one: %.1f s\n",
              click_mean * 1000, kLargeRoster, click_mean * kLargeRoster);
  std::printf("open / converting every row by the button, at %d rows: %.4f\n", kLargeRoster,
              large.open_seconds / (click_mean * kLargeRoster));
  return 0;
}
