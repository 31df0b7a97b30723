// The convert command's time and the tool's memory, each beside a figure of the same run: the
// first convert of a run beside the later ones, a convert with a 300-character biography beside
// one of the names alone, and the memory idle and after a convert beside the start-up floor (a
// program that only shows a window, with the same manifest). Every run starts both programs
// afresh, taking turns.
//   convert_bench [runs [configuration line]...]
// Lines given are the tool's configuration file (name_forms=true, say); without any it has none.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "biography.h"
#include "driver.h"

namespace {

double Ms(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

struct Figures {
  std::vector<double> values;
  double Median() const {
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  double Min() const { return *std::min_element(values.begin(), values.end()); }
  double Max() const { return *std::max_element(values.begin(), values.end()); }
};

void PrintRow(const char* what, const Figures& figures) {
  std::printf("  %-40s %8.1f %8.1f %8.1f\n", what, figures.Median(), figures.Min(), figures.Max());
}

// Resident memory in MB, once the program has settled: Wine reports the process's resident set.
double MemoryMb(HANDLE process) {
  WaitForInputIdle(process, 10000);
  driver::Pause(300);
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  if (!GetProcessMemoryInfo(process, &counters, sizeof(counters))) return -1;
  return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

// One convert command, as the button's click hands it to the form; milliseconds until the
// command returned and the window had painted what it wrote.
double TimeConvert(const driver::Tool& tool) {
  HWND button = tool.Control("btnTranslate");
  const LARGE_INTEGER start = Now();
  SendMessageW(tool.window(), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  // Painted now, by the tool's thread, so that the figure holds the repainting too.
  RedrawWindow(tool.window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return Ms(start, Now());
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::string configuration, shown;
  for (int i = 2; i < argc; ++i) {
    configuration += std::string(argv[i]) + "\r\n";
    shown += std::string(shown.empty() ? "" : ", ") + argv[i];
  }
  // Two name pairs and two biographies taken in turn, so that every convert writes new text.
  const wchar_t* const names[][2] = {{L"\u7ec7\u7530", L"\u4fe1\u957f"},  // 织田 信长
                                     {L"\u8bf8\u845b", L"\u4eae"}};       // 诸葛 亮
  const std::wstring biography = Wide(zuvikan_bench::Biography());
  const std::wstring biographies[] = {biography.substr(0, 300), biography.substr(300, 300)};
  const int later_converts = 6;

  Figures floor_memory, idle_memory, converted_memory, first, later, names_alone, with_biography;
  for (int run = 0; run < runs; ++run) {
    {
      const std::wstring folder = driver::FreshFolder(L"convert-bench-floor");
      driver::Process floor(driver::CopyProgram(L"startup_floor.exe", folder));
      if (!driver::WaitFor([&] { return driver::FindTopWindow(floor.id(), L"StartupFloor"); })) {
        return std::fprintf(stderr, "the floor showed no window\n"), 1;
      }
      floor_memory.values.push_back(MemoryMb(floor.handle()));
      PostMessageW(driver::FindTopWindow(floor.id(), L"StartupFloor"), WM_CLOSE, 0, 0);
      floor.WaitExit(10000);
    }
    const std::wstring folder = driver::FreshFolder(L"convert-bench");
    if (!configuration.empty()) {
      driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", configuration);
    }
    driver::Tool tool(folder);
    if (!tool.WaitShown()) return std::fprintf(stderr, "the tool did not start\n"), 1;
    idle_memory.values.push_back(MemoryMb(tool.process().handle()));

    // The names alone: the biography box empty.
    tool.SetText("edText3", L"");
    for (int i = 0; i <= later_converts; ++i) {
      tool.SetText("edText1", names[i % 2][0]);
      tool.SetText("edText2", names[i % 2][1]);
      const double ms = TimeConvert(tool);
      if (i == 0) {
        first.values.push_back(ms);
        converted_memory.values.push_back(MemoryMb(tool.process().handle()));
      } else {
        later.values.push_back(ms);
        names_alone.values.push_back(ms);
      }
    }
    for (int i = 0; i < later_converts; ++i) {
      tool.SetText("edText1", names[i % 2][0]);
      tool.SetText("edText2", names[i % 2][1]);
      tool.SetText("edText3", biographies[i % 2]);
      with_biography.values.push_back(TimeConvert(tool));
    }
    if (tool.Text("edTranslated1").empty() || tool.Text("memTranslated3").empty()) {
      return std::fprintf(stderr, "the convert wrote no result\n"), 1;
    }
    tool.Close();
  }

  std::printf(
      "convert command (WM_COMMAND round trip) and resident memory, %d runs, each a fresh\n"
      "start of the floor (startup_floor.exe, same manifest) and of Zuvikan.exe:\n",
      runs);
  std::printf("  configuration: %s\n", shown.empty() ? "none" : shown.c_str());
  std::printf("  %-40s %8s %8s %8s\n", "", "median", "min", "max");
  PrintRow("floor window, MB", floor_memory);
  PrintRow("Zuvikan idle after start-up, MB", idle_memory);
  PrintRow("Zuvikan after the first convert, MB", converted_memory);
  PrintRow("first convert of a run (names), ms", first);
  PrintRow("later converts (names), ms", later);
  PrintRow("later converts, names + 300-char bio, ms", with_biography);
  std::printf("idle memory / floor: %.2f; after a convert / floor: %.2f (medians)\n",
              idle_memory.Median() / floor_memory.Median(),
              converted_memory.Median() / floor_memory.Median());
  std::printf(
      "first convert / later converts: %.2f; names + 300-character biography / names"
      " alone: %.2f (medians)\n",
      first.Median() / later.Median(), with_biography.Median() / names_alone.Median());
  return 0;
}
