// The convert command's time and the tool's memory, each beside a figure of the same run: the
// first convert of a run beside the later ones (of the names alone, and in a start of its own,
// of names with a 300-character biography, each convert's biography new to the run), a convert
// with a 300-character biography beside
// one of the names alone, and the memory idle and after a convert beside the start-up floor (a
// program that only shows a window, with the same manifest). Every run starts both programs
// afresh, taking turns.
//   convert_bench [runs [--also=Z:\other\Zuvikan.exe]... [configuration line]...]
// Lines given are the tool's configuration file (name_forms=true, say); without any it has none.
// Each --also program (a build from before a change, say) is measured alike, in the same run.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../run_timing.h"
#include "biography.h"
#include "driver.h"

namespace {

using bench_timing::Figures;
using bench_timing::Ms;
using bench_timing::Now;

// How long the tool is left alone before its memory is read, and before each convert timed
// against the first.
const DWORD kWaitMs = 300;

void PrintRow(const char* what, const Figures& figures) {
  std::printf("  %-40s %8.1f %8.1f %8.1f\n", what, figures.Median(), figures.Min(), figures.Max());
}

// Resident memory in MB, once the program has settled: Wine reports the process's resident set.
double MemoryMb(HANDLE process) {
  WaitForInputIdle(process, 10000);
  driver::Pause(kWaitMs);
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  if (!GetProcessMemoryInfo(process, &counters, sizeof(counters))) return -1;
  return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

// One convert command, as the button's click hands it to the form; milliseconds until the
// command returned and the window had painted what it wrote. What the benchmark typed into the
// input boxes is drawn first, with the tool idle, as a person's click comes after the typing
// shows: otherwise the input memo's own repainting would be counted as the command's.
double TimeConvert(driver::Tool& tool) {
  RedrawWindow(tool.window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  WaitForInputIdle(tool.process().handle(), 10000);
  driver::Pause(100);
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

// A program measured: the Zuvikan.exe built beside this benchmark, or another one given (a
// build from before a change, say), and its figures.
struct Program {
  std::wstring exe;  // empty: the one built here
  Figures idle_memory, converted_memory, first, later, later_waited, with_biography;
  Figures first_with_biography, later_with_biography_waited;
};

// Two name pairs and two biographies taken in turn, so that every convert writes new text.
// The first convert's names are not the boxes' text at start, which the tool may look at
// ahead of the player.
const wchar_t* const kNames[][2] = {{L"\u8bf8\u845b", L"\u4eae"},         // 诸葛 亮
                                    {L"\u7ec7\u7530", L"\u4fe1\u957f"}};  // 织田 信长
const int kLaterConverts = 6;

// A fresh folder with the program and its configuration; empty when the copy failed.
std::wstring ProgramFolder(const Program& program, const std::string& configuration,
                           const wchar_t* name) {
  const std::wstring folder = driver::FreshFolder(name);
  if (!configuration.empty()) driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", configuration);
  if (!program.exe.empty() &&
      !CopyFileW(program.exe.c_str(), (folder + L"\\Zuvikan.exe").c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy %ls\n", program.exe.c_str());
    return L"";
  }
  return folder;
}

bool MeasureOneStart(Program& program, const std::string& configuration,
                     const std::wstring (&biographies)[2]) {
  const std::wstring folder = ProgramFolder(program, configuration, L"convert-bench");
  if (folder.empty()) return false;
  driver::Tool tool(folder, L"", program.exe.empty());
  if (!tool.WaitShown()) return std::fprintf(stderr, "the tool did not start\n"), false;
  program.idle_memory.values.push_back(MemoryMb(tool.process().handle()));

  // The names alone: the biography box empty.
  tool.SetText("edText3", L"");
  for (int i = 0; i <= kLaterConverts; ++i) {
    tool.SetText("edText1", kNames[i % 2][0]);
    tool.SetText("edText2", kNames[i % 2][1]);
    const double ms = TimeConvert(tool);
    if (i == 0) {
      program.first.values.push_back(ms);
      program.converted_memory.values.push_back(MemoryMb(tool.process().handle()));
    } else {
      program.later.values.push_back(ms);
    }
  }
  // The first convert comes after the tool has waited (while the memory was read), as a
  // player's convert comes after typing; these come after the same wait, so that the first is
  // compared with converts that differ from it only in being later.
  for (int i = 1; i <= kLaterConverts; ++i) {
    driver::Pause(kWaitMs);
    tool.SetText("edText1", kNames[i % 2][0]);
    tool.SetText("edText2", kNames[i % 2][1]);
    program.later_waited.values.push_back(TimeConvert(tool));
  }
  for (int i = 0; i < kLaterConverts; ++i) {
    tool.SetText("edText1", kNames[i % 2][0]);
    tool.SetText("edText2", kNames[i % 2][1]);
    tool.SetText("edText3", biographies[i % 2]);
    program.with_biography.values.push_back(TimeConvert(tool));
  }
  if (tool.Text("edTranslated1").empty() || tool.Text("memTranslated3").empty()) {
    return std::fprintf(stderr, "the convert wrote no result\n"), false;
  }
  tool.Close();
  return true;
}

// Biographies of 300 characters, each of other sentences, cut from the dev sentences of the
// phrases benchmark (bench/phrases_dev.tsv, read from the repository's root, where the script
// runs): each convert of a start with biographies shows characters the result box has not
// laid out before, as a player's next general's does.
std::vector<std::wstring> DistinctBiographies() {
  std::ifstream file("bench/phrases_dev.tsv", std::ios::binary);
  std::wstring text;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line[0] != '#') text += driver::Widen(line.substr(0, line.find('\t')));
  }
  std::vector<std::wstring> out;
  for (size_t at = 0; at + 300 <= text.size(); at += 300) out.push_back(text.substr(at, 300));
  return out;
}

// A start whose first convert holds a biography, as a player's first convert of a general with
// one: after the same wait as the first convert above, beside later ones after that wait, each
// of other names and a biography of its own. Each start begins at another biography (`run`).
bool MeasureBiographyStart(Program& program, const std::string& configuration,
                           const std::vector<std::wstring>& biographies, int run) {
  const std::wstring folder = ProgramFolder(program, configuration, L"convert-bench-biography");
  if (folder.empty()) return false;
  driver::Tool tool(folder, L"", program.exe.empty());
  if (!tool.WaitShown()) return std::fprintf(stderr, "the tool did not start\n"), false;
  WaitForInputIdle(tool.process().handle(), 10000);
  for (int i = 0; i <= kLaterConverts; ++i) {
    driver::Pause(kWaitMs);
    tool.SetText("edText1", kNames[i % 2][0]);
    tool.SetText("edText2", kNames[i % 2][1]);
    tool.SetText("edText3", biographies[static_cast<size_t>(run + i) % biographies.size()]);
    const double ms = TimeConvert(tool);
    (i == 0 ? program.first_with_biography : program.later_with_biography_waited)
        .values.push_back(ms);
  }
  if (tool.Text("memTranslated3").empty()) {
    return std::fprintf(stderr, "the convert wrote no biography\n"), false;
  }
  tool.Close();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<Program> programs(1);
  std::string configuration, shown;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--also=", 0) == 0) {
      programs.push_back({driver::Widen(arg.substr(7)), {}, {}, {}, {}, {}, {}, {}, {}});
      continue;
    }
    configuration += arg + "\r\n";
    shown += (shown.empty() ? "" : ", ") + arg;
  }
  const std::wstring biography = Wide(zuvikan_bench::Biography());
  const std::wstring biographies[2] = {biography.substr(0, 300), biography.substr(300, 300)};
  const std::vector<std::wstring> distinct = DistinctBiographies();
  if (distinct.size() < static_cast<size_t>(kLaterConverts + 1)) {
    return std::fprintf(stderr, "bench/phrases_dev.tsv: too few sentences\n"), 1;
  }

  Figures floor_memory;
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
    for (Program& program : programs) {
      if (!MeasureOneStart(program, configuration, biographies)) return 1;
      if (!MeasureBiographyStart(program, configuration, distinct, run)) return 1;
    }
  }

  std::printf(
      "convert command (WM_COMMAND round trip, then the window painted) and resident memory,\n"
      "%d runs, each a fresh start of the floor (startup_floor.exe, same manifest) and of each\n"
      "Zuvikan.exe, taking turns; configuration: %s\n",
      runs, shown.empty() ? "none" : shown.c_str());
  std::printf("  %-40s %8s %8s %8s\n", "", "median", "min", "max");
  PrintRow("floor window, MB", floor_memory);
  for (size_t i = 0; i < programs.size(); ++i) {
    const Program& p = programs[i];
    std::printf("  Zuvikan.exe %s\n", p.exe.empty() ? "built here" : driver::Narrow(p.exe).c_str());
    PrintRow("idle after start-up, MB", p.idle_memory);
    PrintRow("after the first convert, MB", p.converted_memory);
    PrintRow("first convert of a run (names), ms", p.first);
    PrintRow("later converts (names), ms", p.later);
    PrintRow("later converts after a wait (names), ms", p.later_waited);
    PrintRow("later converts, names + 300-char bio, ms", p.with_biography);
    PrintRow("first convert (names + new bio), ms", p.first_with_biography);
    PrintRow("later after a wait (names + new bio), ms", p.later_with_biography_waited);
  }
  // The built one's ratios last.
  for (size_t k = programs.size(); k-- > 0;) {
    const Program& p = programs[k];
    std::printf(
        "%s: idle memory / floor %.2f; after a convert / floor %.2f; first convert / later"
        " after the same wait %.2f (/ later back to back %.2f); names + 300-character"
        " biography / names alone %.2f; first convert with a new biography / later after the"
        " same wait %.2f (medians)\n",
        p.exe.empty() ? "Zuvikan.exe built here" : driver::Narrow(p.exe).c_str(),
        p.idle_memory.Median() / floor_memory.Median(),
        p.converted_memory.Median() / floor_memory.Median(),
        p.first.Median() / p.later_waited.Median(), p.first.Median() / p.later.Median(),
        p.with_biography.Median() / p.later.Median(),
        p.first_with_biography.Median() / p.later_with_biography_waited.Median());
  }
  return 0;
}
