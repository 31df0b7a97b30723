// Times programs from CreateProcess to their main window being shown, and on to the program
// waiting for input with the window painted, taking turns so that both see the same machine
// state, and prints the figures.
//   startup_probe <runs> <exe> <window class> [<exe> <window class>]...
// The last program is the floor; each of the others is measured beside it, the first last.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Target {
  std::wstring exe;
  std::wstring window_class;
  std::vector<double> ms;        // to the window shown
  std::vector<double> ready_ms;  // to the program idle, waiting for input
};

struct Search {
  DWORD pid;
  const wchar_t* window_class;
  HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM param) {
  Search* search = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  wchar_t name[128];
  if (pid == search->pid && IsWindowVisible(window) && GetClassNameW(window, name, 128) &&
      wcscmp(name, search->window_class) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

double Elapsed(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

struct Start {
  double shown = -1;
  double ready = -1;
};

// One start: milliseconds until the window is shown and until the program waits for input,
// negative on failure. The program is closed again and waited for, so the next start finds
// its hot keys free.
Start TimeOneStart(const Target& target) {
  std::wstring command = L"\"" + target.exe + L"\"";
  std::wstring folder = target.exe.substr(0, target.exe.find_last_of(L"\\/"));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(target.exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    std::fwprintf(stderr, L"cannot start %ls: error %lu\n", target.exe.c_str(), GetLastError());
    return {};
  }
  Search search = {info.dwProcessId, target.window_class.c_str(), nullptr};
  Start times;
  while (Elapsed(start) < 30000) {
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
      times.shown = Elapsed(start);
      // The shown window is painted and the program is in its message loop with nothing left.
      if (WaitForInputIdle(info.hProcess, 10000) == 0) times.ready = Elapsed(start);
      break;
    }
    if (WaitForSingleObject(info.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  if (search.found != nullptr) PostMessageW(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, 5000);
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  if (times.shown < 0)
    std::fwprintf(stderr, L"%ls showed no %ls window\n", target.exe.c_str(),
                  target.window_class.c_str());
  else if (times.ready < 0)
    std::fwprintf(stderr, L"%ls never waited for input\n", target.exe.c_str());
  return times;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::wstring BaseName(const std::wstring& path) {
  return path.substr(path.find_last_of(L"\\/") + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 6 || argc % 2 != 0) {
    std::fwprintf(stderr, L"usage: startup_probe <runs> <exe> <window class>... <floor> <class>\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  std::vector<Target> targets;
  for (int i = 2; i + 1 < argc; i += 2) targets.push_back({argv[i], argv[i + 1], {}, {}});

  // One start each first, not counted: it pulls the files into the cache.
  for (Target& target : targets) {
    if (TimeOneStart(target).ready < 0) return 1;
  }
  for (int run = 0; run < runs; ++run) {
    for (Target& target : targets) {
      const Start times = TimeOneStart(target);
      if (times.ready < 0) return 1;
      target.ms.push_back(times.shown);
      target.ready_ms.push_back(times.ready);
    }
  }

  std::wprintf(L"start-up, %d runs each, taking turns (ms):\n", runs);
  std::wprintf(L"  %-22ls %-16ls %9ls %9ls %9ls\n", L"program", L"to", L"median", L"min", L"max");
  for (const Target& target : targets) {
    if (&target != &targets[0] && BaseName(target.exe) == BaseName(targets[0].exe))
      std::wprintf(L"  %ls:\n", target.exe.c_str());
    const std::vector<double>* spans[] = {&target.ms, &target.ready_ms};
    const wchar_t* names[] = {L"window shown", L"waiting for input"};
    for (int k = 0; k < 2; ++k) {
      std::wprintf(L"  %-22ls %-16ls %9.1f %9.1f %9.1f\n", BaseName(target.exe).c_str(), names[k],
                   Median(*spans[k]), *std::min_element(spans[k]->begin(), spans[k]->end()),
                   *std::max_element(spans[k]->begin(), spans[k]->end()));
    }
  }
  const Target& floor = targets.back();
  for (size_t k = targets.size() - 1; k-- > 0;) {
    const Target& target = targets[k];
    const std::wstring name = k == 0 ? BaseName(target.exe) : target.exe;
    std::wprintf(
        L"  %ls beside %ls, CreateProcess to waiting for input (medians): %+.1f ms, %.2f"
        L" times the floor\n",
        name.c_str(), BaseName(floor.exe).c_str(), Median(target.ready_ms) - Median(floor.ready_ms),
        Median(target.ready_ms) / Median(floor.ready_ms));
    std::wprintf(
        L"  %ls beside %ls, CreateProcess to window shown (medians): %+.1f ms, %.2f times"
        L" the floor\n",
        name.c_str(), BaseName(floor.exe).c_str(), Median(target.ms) - Median(floor.ms),
        Median(target.ms) / Median(floor.ms));
  }
  return 0;
}
