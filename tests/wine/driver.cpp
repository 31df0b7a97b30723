// The Wine test driver: start the real Zuvikan.exe and drive it as a person would.
#include "driver.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "core/main_form_layout.h"
#include "game/game_protocol.h"

namespace driver {

// The trailing-character loop strips spaces, line breaks and full stops, so a system text of
// "Access denied.\r\n" becomes "Access denied". A status the system has no text for, or whose text
// is empty after the strip, falls through to the hexadecimal form, such as "OLE error 80040154".
std::wstring StatusMessage(HRESULT status) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text with LocalAlloc, so it is
  // freed here once the string has its own copy.
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() && (text.back() <= L' ' || text.back() == L'.')) text.pop_back();
  if (!text.empty()) return text;
  wchar_t form[32];
  swprintf(form, 32, L"OLE error %08lX", static_cast<unsigned long>(status));
  return form;
}

std::wstring Widen(const std::string& utf8) {
  // The API treats a length of zero as an error, so empty input is answered before either call.
  // The first call only measures and the second converts. As the length is passed explicitly, no
  // terminator is counted in n.
  if (utf8.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
  return out;
}

std::string Narrow(const std::wstring& text, UINT code_page) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr,
                      nullptr);
  return out;
}

// The result keeps its trailing backslash, and callers append a file name to it directly. With no
// separator in the path, npos + 1 wraps to 0 and the result is empty.
std::wstring BinDir() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir(path, n);
  return dir.substr(0, dir.find_last_of(L"\\/") + 1);
}

namespace {

// Works depth first, because RemoveDirectoryW only removes an empty folder. Failures are not
// reported: a file that another process holds open stays, and so do the folders above it.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = data.cFileName;
      // In a do-while loop, continue jumps to the FindNextFileW test, so the search still moves
      // on. Without this check the recursion would enter the folder itself and its parent.
      if (name == L"." || name == L"..") continue;
      std::wstring path = folder + L"\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        // DeleteFileW refuses a read-only file, so the attributes are reset first.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find, &data));
    // The search handle is closed before the folder is removed, since an open handle on a folder
    // can keep it from going.
    FindClose(find);
  }
  RemoveDirectoryW(folder.c_str());
}

// Builds the block CreateProcessW takes: each entry ends in a null and one more null ends the
// whole, as in "A=1\0B=2\0\0". The map merges names regardless of case and also yields the entries
// sorted by name.
std::wstring EnvironmentBlock(const std::vector<std::wstring>& extra) {
  std::map<std::wstring, std::wstring> vars;  // keyed by upper-case name, value "NAME=value"
  auto key_of = [](const std::wstring& entry) {
    // The search for '=' starts at index 1 because Windows keeps entries whose name itself begins
    // with '=', such as "=C:=C:\dir". Its key is "=C:"; a search from 0 would give all of these
    // the same empty key.
    std::wstring key = entry.substr(0, entry.find(L'=', 1));
    for (auto& c : key) c = static_cast<wchar_t>(towupper(c));
    return key;
  };
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* p = block; *p; p += wcslen(p) + 1) vars[key_of(p)] = p;
  FreeEnvironmentStringsW(block);
  // The extra entries go in after the inherited ones, so they replace any entry of the same name:
  // "Path=x" takes the place of "PATH=y".
  for (const auto& entry : extra) vars[key_of(entry)] = entry;
  std::wstring out;
  for (const auto& v : vars) out += v.second + L'\0';
  out += L'\0';
  return out;
}

}  // namespace

std::wstring FreshFolder(const std::wstring& name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + L"zuvikan-tests\\";
  // This fails without effect when an earlier run left the parent folder, and the result is
  // ignored for that reason. CreateDirectoryW makes one level at a time, so the parent has to come
  // before the named folder.
  CreateDirectoryW(folder.c_str(), nullptr);
  folder += name;
  RemoveTree(folder);
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring CopyProgram(const std::wstring& program, const std::wstring& folder) {
  std::wstring target = folder + L"\\" + program;
  CopyFileW((BinDir() + program).c_str(), target.c_str(), FALSE);
  return target;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string ReadFileBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  // At the end of a file ReadFile succeeds with zero bytes read, so both a failure and a zero
  // count end the loop. The bytes gathered up to then are returned.
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void Pause(DWORD ms) {
  // The condition never holds, so the full time passes. Unlike a plain Sleep, this keeps the
  // thread's messages moving during the pause.
  WaitFor([] { return false; }, ms);
}

bool WaitFor(const std::function<bool()>& condition, DWORD timeout_ms) {
  // The elapsed time is an unsigned difference, which stays right when the tick count wraps: from
  // 0xFFFFFFF0 to 0x10 is 0x20, or 32 ms.
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The condition is tested before the time, so it runs at least once even with a timeout of 0,
    // and once more after the last sleep. The timeout does not interrupt a condition that itself
    // blocks, so such a condition can stretch the wait.
    if (condition()) return true;
    if (GetTickCount() - start >= timeout_ms) return false;
    Sleep(20);
  }
}

Process::Process(const std::wstring& exe_path, const std::vector<std::wstring>& environment,
                 const std::wstring& std_error_file, const std::wstring& arguments) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  HANDLE error_file = INVALID_HANDLE_VALUE;
  if (!std_error_file.empty()) {
    // The handle must be marked inheritable, and CreateProcessW must be told to inherit handles,
    // for the child to receive it. Output and error share this one handle, so their text lands in
    // one file in the order written.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    error_file =
        CreateFileW(std_error_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = error_file;
    startup.hStdError = error_file;
  }
  // The path is quoted because it may hold spaces. CreateProcessW may write into the command line,
  // so it gets the string's own buffer and not a constant.
  std::wstring command = L"\"" + exe_path + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  std::wstring env = EnvironmentBlock(environment);
  std::wstring folder = exe_path.substr(0, exe_path.find_last_of(L"\\/"));
  if (!CreateProcessW(exe_path.c_str(), &command[0], nullptr, nullptr,
                      error_file != INVALID_HANDLE_VALUE, CREATE_UNICODE_ENVIRONMENT, &env[0],
                      folder.c_str(), &startup, &info_)) {
    std::fprintf(stderr, "cannot start %s: error %lu\n", Narrow(exe_path).c_str(),
                 static_cast<unsigned long>(GetLastError()));
    // A zeroed info_ is the mark of a program that never started: Running() is then false,
    // WaitExit() returns true at once and the destructor does nothing.
    info_ = {};
  }
  // The child has its own inherited copy of the handle, so closing this one does not cut off its
  // output.
  if (error_file != INVALID_HANDLE_VALUE) CloseHandle(error_file);
  // Returns once the program first waits for input, or after ten seconds. That does not promise a
  // visible window, which is why Tool and Game each have a WaitShown().
  if (info_.hProcess != nullptr) WaitForInputIdle(info_.hProcess, 10000);
}

Process::Process(LimitedToken, const std::wstring& exe_path, const std::wstring& arguments) {
  // The elevated token's linked token is the limited one of the same user.
  HANDLE own = nullptr, primary = nullptr;
  TOKEN_LINKED_TOKEN linked = {};
  DWORD size = 0;
  // Each step needs the one before: open the own token, read its linked token, then make a primary
  // token of that, the kind CreateProcessAsUserW requires. If any of them fails, info_.hProcess
  // stays null and the message below is printed.
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &own) &&
      GetTokenInformation(own, TokenLinkedToken, &linked, sizeof(linked), &size) &&
      DuplicateTokenEx(linked.LinkedToken, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation,
                       TokenPrimary, &primary)) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" + exe_path + L"\"";
    if (!arguments.empty()) command += L" " + arguments;
    const std::wstring folder = exe_path.substr(0, exe_path.find_last_of(L"\\/"));
    if (!CreateProcessAsUserW(primary, exe_path.c_str(), &command[0], nullptr, nullptr, FALSE, 0,
                              nullptr, folder.c_str(), &startup, &info_)) {
      info_ = {};
    }
  }
  if (info_.hProcess == nullptr) {
    std::fprintf(stderr, "cannot start %s with the limited token: error %lu\n",
                 Narrow(exe_path).c_str(), static_cast<unsigned long>(GetLastError()));
  }
  if (primary) CloseHandle(primary);
  if (linked.LinkedToken) CloseHandle(linked.LinkedToken);
  if (own) CloseHandle(own);
  if (info_.hProcess != nullptr) WaitForInputIdle(info_.hProcess, 10000);
}

namespace {

// A Unix path for a Windows one, through Wine's own mapping; empty if there is none.
std::string UnixPath(const std::wstring& path) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  // Looked up once and kept. The export exists only in Wine's kernel32, so elsewhere the pointer
  // is null and the result is empty.
  static auto to_unix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (to_unix == nullptr) return {};
  char* unix_path = to_unix(path.c_str());
  if (unix_path == nullptr) return {};
  std::string out = unix_path;
  // Wine allocates the returned name on the process heap, and the caller has to free it there.
  HeapFree(GetProcessHeap(), 0, unix_path);
  return out;
}

// Inside single quotes the shell takes everything literally except the quote itself. Each quote
// therefore closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::vector<DWORD> ProcessIds(const std::wstring& exe_name) {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry = {};
  // Process32FirstW fails unless dwSize is set beforehand.
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    std::wstring name = entry.szExeFile;
    name = name.substr(name.find_last_of(L"\\/") + 1);
    if (_wcsicmp(name.c_str(), exe_name.c_str()) == 0) ids.push_back(entry.th32ProcessID);
  }
  if (snapshot != INVALID_HANDLE_VALUE) CloseHandle(snapshot);
  return ids;
}

}  // namespace

Process::Process(ThroughShell, const std::wstring& exe_path,
                 const std::vector<std::wstring>& environment, const std::wstring& std_error_file,
                 const std::vector<std::wstring>& arguments) {
  using Spawn = LONG(CDECL*)(char* const argv[], int wait);
  auto spawn = reinterpret_cast<Spawn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
  const std::wstring folder = exe_path.substr(0, exe_path.find_last_of(L"\\/"));
  const std::wstring exe_name = exe_path.substr(exe_path.find_last_of(L"\\/") + 1);
  // The finished command reads like: cd '/folder' && exec env 'LANG=…' wine '/folder/x.exe'
  // 'argument' 2>'/file'. Because of exec, the shell is replaced and does not stay behind as a
  // parent. Every value passes through ShellQuoted, so spaces and quotes in it survive.
  std::string command = "cd " + ShellQuoted(UnixPath(folder)) + " && exec env";
  for (const auto& entry : environment) command += " " + ShellQuoted(Narrow(entry));
  command += " wine " + ShellQuoted(UnixPath(exe_path));
  for (const auto& argument : arguments) command += " " + ShellQuoted(Narrow(argument));
  if (!std_error_file.empty()) command += " 2>" + ShellQuoted(UnixPath(std_error_file));
  // Taken before the spawn, or the new process could not be told from those already running. No
  // other program of the same name may start during the wait below, since the first new identifier
  // found is taken.
  const std::vector<DWORD> before = ProcessIds(exe_name);
  std::string shell = "/bin/sh", dash_c = "-c";
  char* argv[] = {&shell[0], &dash_c[0], &command[0], nullptr};
  // The second argument of 0 means the call does not wait for the command to end. A command that
  // fails later, in the shell or in Wine, shows only as a process that never appears.
  if (spawn == nullptr || spawn(argv, 0) != 0) {
    std::fprintf(stderr, "cannot start %s through the shell\n", command.c_str());
    return;
  }
  // The new process is the one of that name that was not there before.
  WaitFor(
      [&] {
        for (DWORD id : ProcessIds(exe_name)) {
          if (std::find(before.begin(), before.end(), id) != before.end()) continue;
          // The spawn call gives no Windows handle, so one is opened from the identifier. If that
          // fails, the lambda returns false and the next round tries again. No thread handle is
          // obtained here, and the destructor allows for a null one.
          info_.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
          if (info_.hProcess != nullptr) info_.dwProcessId = id;
          return info_.hProcess != nullptr;
        }
        return false;
      },
      20000);
  if (info_.hProcess == nullptr) std::fprintf(stderr, "%s did not start\n", command.c_str());
  if (info_.hProcess != nullptr) WaitForInputIdle(info_.hProcess, 10000);
}

Process::~Process() {
  if (info_.hProcess == nullptr) return;
  // A program still running is ended before its handles go, as Kill() needs the process handle.
  if (Running()) Kill();
  if (info_.hThread != nullptr) CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool Process::Running() const {
  // A wait of zero milliseconds only polls: WAIT_TIMEOUT means the process object is not signalled
  // yet, so the program is still alive.
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Process::WaitExit(DWORD timeout_ms) {
  return info_.hProcess == nullptr || WaitFor([this] { return !Running(); }, timeout_ms);
}

void Process::Kill() {
  TerminateProcess(info_.hProcess, 1);
  // TerminateProcess only starts the ending and returns. The wait lets the process really go, so
  // that its exe and output files can be replaced or deleted afterwards.
  WaitForSingleObject(info_.hProcess, 5000);
}

namespace {

struct FindArgs {
  DWORD pid;
  const wchar_t* class_name;
  bool visible_only;
  std::vector<HWND> found;
};

// Returns TRUE for a window that does not match as well, since FALSE would stop the enumeration. A
// null class_name accepts every class, which Game::WaitShown uses because the game's class can be
// changed by an option.
BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
  auto* args = reinterpret_cast<FindArgs*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != args->pid) return TRUE;
  if (args->visible_only && !IsWindowVisible(hwnd)) return TRUE;
  wchar_t name[256];
  GetClassNameW(hwnd, name, 256);
  if (args->class_name == nullptr || _wcsicmp(name, args->class_name) == 0)
    args->found.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopWindows(DWORD pid, const wchar_t* class_name, bool visible_only) {
  FindArgs args = {pid, class_name, visible_only, {}};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&args));
  return args.found;
}

}  // namespace

HWND FindTopWindow(DWORD pid, const wchar_t* class_name, bool visible_only) {
  auto found = TopWindows(pid, class_name, visible_only);
  return found.empty() ? nullptr : found.front();
}

// The class "#32770" is that of every standard dialog, not only of message boxes, so other dialogs
// of the program are listed too. Tool::OpenSettings relies on this.
std::vector<HWND> MessageBoxes(DWORD pid) { return TopWindows(pid, L"#32770", true); }

// Returns with the first round that finds a box, so a second box that opens a moment later is not
// in the result.
std::vector<HWND> WaitForMessageBoxes(DWORD pid, DWORD timeout_ms) {
  std::vector<HWND> boxes;
  WaitFor(
      [&] {
        boxes = MessageBoxes(pid);
        return !boxes.empty();
      },
      timeout_ms);
  return boxes;
}

std::wstring MessageBoxText(HWND box) {
  // The message is the static control with the identifier 0xFFFF.
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? WindowText(text) : L"";
}

void CloseMessageBox(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  if (ok == nullptr) ok = GetDlgItem(box, IDCANCEL);
  if (ok != nullptr) {
    // The click is posted, not sent, so this thread does not block in the box's own handling of
    // it. The wait below then gives the box up to five seconds to disappear.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED),
                 reinterpret_cast<LPARAM>(ok));
  } else {
    PostMessageW(box, WM_CLOSE, 0, 0);
  }
  WaitFor([box] { return !IsWindow(box); }, 5000);
}

// Sends the messages itself because GetWindowTextW does not fetch the text of a control in another
// process. It waits as long as the window takes to answer.
std::wstring WindowText(HWND window) {
  LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // One unit more than the reported length, as WM_GETTEXT counts the terminator in the buffer
  // size. Its result leaves the terminator out, and the string is cut to that. The reported length
  // may be larger than the real one.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(copied));
  return text;
}

Tool::Tool(const std::wstring& folder, const std::wstring& std_error_file, bool copy_program)
    : std_error_file_(std_error_file),
      process_(copy_program ? CopyProgram(L"Zuvikan.exe", folder) : folder + L"\\Zuvikan.exe", {},
               std_error_file) {}

Tool::Tool(const std::wstring& folder, const std::wstring& std_error_file,
           const std::vector<std::wstring>& environment)
    : std_error_file_(std_error_file),
      process_(Process::ThroughShell(), CopyProgram(L"Zuvikan.exe", folder), environment,
               std_error_file, {}) {}

// No output file is set here, so std_error_file_ stays empty and Traces() has nothing to read.
Tool::Tool(const std::wstring& folder, Process::LimitedToken limited)
    : process_(limited, CopyProgram(L"Zuvikan.exe", folder)) {}

std::vector<std::string> Tool::Traces() const { return DebugTraces(std_error_file_); }

// Sets window_, which the control, focus, activation and closing methods all use, so it has to
// succeed before any of them is called.
bool Tool::WaitShown(DWORD timeout_ms) {
  return WaitFor(
      [this] {
        window_ = FindTopWindow(process_.id(), L"TMainForm");
        return window_ != nullptr;
      },
      timeout_ms);
}

HWND Tool::Control(ControlName control) const {
  return GetDlgItem(window_, static_cast<int>(control.id));
}

std::wstring Tool::Text(ControlName control) const { return WindowText(Control(control)); }

void Tool::SetText(ControlName control, const std::wstring& text) const {
  SendMessageW(Control(control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool Tool::Checked(ControlName control) const {
  // Only BST_CHECKED counts; a box in the indeterminate state reads as not checked.
  return SendMessageW(Control(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string Tool::FocusedControl() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  // GetFocus sees only the calling thread's own focus, so the tool's window thread is asked
  // through GetGUIThreadInfo. A focused window whose identifier is not in the layout table gives
  // "".
  DWORD thread = GetWindowThreadProcessId(window_, nullptr);
  if (!GetGUIThreadInfo(thread, &info) || info.hwndFocus == nullptr) return "";
  const zuvikan::ControlSpec* layout = zuvikan::FindControl(GetDlgCtrlID(info.hwndFocus));
  return layout != nullptr ? layout->name : "";
}

void Tool::Activate() const {
  SetForegroundWindow(window_);
  WaitFor([this] { return GetForegroundWindow() == window_; }, 3000);
}

HWND Tool::OpenSettings() const {
  Activate();
  PressKeys({VK_MENU, VK_SPACE});
  // The menu needs time to open, or the O would reach the main window instead of the menu.
  Pause(300);
  PressKeys({'O'});
  HWND dialog = nullptr;
  WaitFor([&] {
    for (HWND window : MessageBoxes(process_.id())) {
      // The class alone also fits a message box, so the title decides which dialog is the settings
      // window.
      if (WindowText(window) == Widen("Zuvikan 设置")) dialog = window;
    }
    return dialog != nullptr;
  });
  return dialog;
}

bool Tool::Close(DWORD timeout_ms) {
  // Posted, so a program that asks something while closing does not block the test; WaitExit()
  // then simply runs out of time and returns false.
  PostMessageW(window_, WM_CLOSE, 0, 0);
  return process_.WaitExit(timeout_ms);
}

namespace {

std::vector<std::wstring> GameArguments(const std::wstring& record, const Game::Options& options) {
  std::vector<std::wstring> arguments = {L"--record", record};
  if (!options.title.empty()) arguments.insert(arguments.end(), {L"--title", options.title});
  if (!options.window_class.empty()) {
    arguments.insert(arguments.end(), {L"--class", options.window_class});
  }
  if (options.record_only) arguments.push_back(L"--record-only");
  if (options.unicode) arguments.push_back(L"--unicode");
  // Zero is a real count here, so only a negative value, the default -1, leaves the argument out.
  if (options.vanish_after >= 0) {
    arguments.insert(arguments.end(), {L"--vanish-after", std::to_wstring(options.vanish_after)});
  }
  return arguments;
}

// The source is always Nobu12PK.exe and exe_name changes only the copy. The shell constructor then
// looks for the new process under the copy's name.
std::wstring CopyGame(const std::wstring& folder, const Game::Options& options) {
  const std::wstring name = options.exe_name.empty() ? L"Nobu12PK.exe" : options.exe_name;
  const std::wstring target = folder + L"\\" + name;
  CopyFileW((BinDir() + L"Nobu12PK.exe").c_str(), target.c_str(), FALSE);
  return target;
}

}  // namespace

const std::vector<std::wstring> kJapaneseSystem = {L"LC_ALL=ja_JP.UTF-8", L"LANG=ja_JP.UTF-8"};
const std::vector<std::wstring> kChineseSystem = {L"LC_ALL=zh_CN.UTF-8", L"LANG=zh_CN.UTF-8"};

Game::Game(const std::wstring& folder) : Game(folder, Options()) {}

Game::Game(const std::wstring& folder, const Options& options)
    : record_(folder + L"\\received.txt"),
      process_(Process::ThroughShell(), CopyGame(folder, options),
               options.code_page == 936 ? kChineseSystem : kJapaneseSystem, L"",
               GameArguments(record_, options)) {}

UINT Game::CodePage() const {
  DWORD_PTR code_page = 0;
  // The one-second limit and SMTO_ABORTIFHUNG keep a game that has stopped reading messages from
  // blocking the test.
  SendMessageTimeoutW(window_, game::kCodePageMessage, 0, 0, SMTO_ABORTIFHUNG, 1000, &code_page);
  return static_cast<UINT>(code_page);
}

bool Game::WaitShown(DWORD timeout_ms) {
  return WaitFor(
      [&] {
        window_ = FindTopWindow(process_.id(), nullptr);
        if (window_ == nullptr) return false;
        DWORD_PTR edit = 0;
        SendMessageTimeoutW(window_, game::kEditMessage, 0, 0, SMTO_ABORTIFHUNG, 1000, &edit);
        edit_ = reinterpret_cast<HWND>(edit);
        // A visible window is not enough: the game must also have answered with its edit. Until
        // then each round looks up the window again and asks once more.
        return edit_ != nullptr;
      },
      timeout_ms);
}

std::vector<unsigned long> Game::Received() const {
  std::vector<unsigned long> values;
  const std::string text = ReadFileBytes(record_);
  size_t start = 0;
  // Only lines already ended by a line feed are read, as the game may be in the middle of writing
  // one. With "82\na0\n8" in the file the result is 0x82 and 0xA0; the last 8 waits until its line
  // is complete.
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    values.push_back(std::strtoul(text.substr(start, end - start).c_str(), nullptr, 16));
    start = end + 1;
  }
  return values;
}

std::string Game::ReceivedBytes() const {
  std::string bytes;
  for (unsigned long value : Received()) bytes += static_cast<char>(value & 0xFF);
  return bytes;
}

bool Game::WaitReceived(size_t count, DWORD timeout_ms) const {
  return WaitFor([&] { return Received().size() >= count; }, timeout_ms);
}

void Game::Activate() const {
  SetForegroundWindow(window_);
  WaitFor([this] { return GetForegroundWindow() == window_; }, 3000);
  // The game gives its edit the focus as it is activated, in its own thread: wait for that too,
  // or a hot key pressed at once may find no focus window yet. A game set up without a focus
  // window just lets the wait run out.
  const DWORD thread = GetWindowThreadProcessId(window_, nullptr);
  WaitFor(
      [thread] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr;
      },
      1500);
}

// Posted, because a sent message would hold this thread up for as long as the game hangs.
void Game::Hang(DWORD ms) const { PostMessageW(window_, game::kHangMessage, ms, 0); }

void Game::StallAfter(size_t characters, DWORD ms) const {
  DWORD_PTR answer = 0;
  // Sent rather than posted, so once the game has answered, the stall is set before the test goes
  // on to send characters.
  SendMessageTimeoutW(window_, game::kStallMessage, characters, static_cast<LPARAM>(ms),
                      SMTO_ABORTIFHUNG, 1000, &answer);
}

const wchar_t kTraceEnvironment[] = L"WINEDEBUG=+debugstr";

std::vector<std::string> DebugTraces(const std::wstring& std_error_file) {
  // Wine writes each line as: <thread>:trace:debugstr:OutputDebugStringA "<escaped text>"
  std::vector<std::string> lines;
  const std::string text = ReadFileBytes(std_error_file);
  const std::string marker = "OutputDebugStringA \"";
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    at += marker.size();
    std::string line;
    // Only an unescaped quote or a line break ends the text. An escaped quote is consumed below
    // together with its backslash, so it lands in the line without ending it.
    while (at < text.size() && text[at] != '"' && text[at] != '\n') {
      char c = text[at++];
      if (c == '\\' && at < text.size()) {
        char e = text[at++];
        if (e == 'n')
          c = '\n';
        else if (e == 'r')
          c = '\r';
        else if (e == 't')
          c = '\t';
        else if (e == 'x' && at + 2 <= text.size()) {
          // Exactly two hexadecimal digits belong to the escape: \x41 followed by 7 gives "A7". A
          // cut-off escape at the end of the text fails the length test above and keeps its letter
          // x.
          c = static_cast<char>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16));
          at += 2;
        } else
          c = e;
      }
      line += c;
    }
    lines.push_back(line);
  }
  return lines;
}

namespace {

INPUT KeyInput(WORD vk, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

// All events go in one SendInput call, so no other input can come between them. For Alt and Space
// the order is Alt down, Space down, Space up, Alt up. They go to whatever window is in front, so
// activate the target first.
void PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) inputs.push_back(KeyInput(vk, false));
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) inputs.push_back(KeyInput(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Pause(150);
}

void TypeText(const std::wstring& text) {
  for (wchar_t unit : text) {
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
      inputs[i].type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the scan code field carries the UTF-16 unit and the virtual key
      // stays 0. A character outside the basic plane goes out as two units, each with its own down
      // and up.
      inputs[i].ki.wScan = unit;
      inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, inputs, sizeof(INPUT));
    Pause(20);
  }
  Pause(100);
}

void Click(HWND control, bool right) {
  RECT rect;
  GetWindowRect(control, &rect);
  // The mouse events below carry no position and act where the cursor is, so it is moved first.
  // The click reaches whichever window lies on top at that point, so the control must not be
  // covered.
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  Pause(50);
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
  Pause(200);
}

// The low bit is the toggle state; the high bit would tell whether the key is held down.
bool NumLockOn() { return (GetKeyState(VK_NUMLOCK) & 1) != 0; }

void SetNumLock(bool on) {
  // The key flips the state, so it is pressed only when the state differs from the one wanted.
  if (NumLockOn() != on) PressKeys({VK_NUMLOCK});
}

namespace {

// The window's pixels as they are on the screen, top row first, 0x00RRGGBB each.
std::vector<DWORD> CapturePixels(HWND window, int& width, int& height) {
  RECT rect;
  GetWindowRect(window, &rect);
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
  std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so the first row in memory is the top one.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Copies from the screen and not from the window, so anything that covers the window is captured
  // with it.
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // GDI may batch its drawing calls, so the copy has to be finished before the bits are read
  // directly.
  GdiFlush();
  // At 32 bits per pixel the rows have no padding, so one copy takes the whole image.
  memcpy(pixels.data(), bits, pixels.size() * 4);
  // A bitmap cannot be deleted properly while it is selected into a device context, so the old one
  // is put back first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

std::vector<DWORD> WindowPixels(HWND window) {
  int width = 0, height = 0;
  return CapturePixels(window, width, height);
}

bool WindowShowsColor(HWND window, COLORREF color) {
  int width = 0, height = 0;
  std::vector<DWORD> pixels = CapturePixels(window, width, height);
  // COLORREF holds red in its lowest byte while the pixels hold blue there, so the channels are
  // reordered: RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000. The match is exact, so thin
  // smoothed text may need WindowShowsTextColor instead.
  const DWORD wanted = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  for (DWORD p : pixels) {
    if ((p & 0xFFFFFF) == wanted) return true;
  }
  return false;
}

bool WindowShowsTextColor(HWND window, COLORREF color, COLORREF background) {
  int width = 0, height = 0;
  std::vector<DWORD> pixels = CapturePixels(window, width, height);
  const int text[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  const int back[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
  for (DWORD p : pixels) {
    const int got[3] = {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                        static_cast<int>(p & 0xFF)};
    // A smoothed glyph pixel is a blend of text and background: find the text's share in
    // the channel where the two differ most, then check every channel against that blend.
    int channel = 0;
    for (int c = 1; c < 3; ++c) {
      if (std::abs(text[c] - back[c]) > std::abs(text[channel] - back[channel])) channel = c;
    }
    const int span = text[channel] - back[channel];
    // Text and background of the same colour cannot be told apart, so no pixel counts and the
    // result is false.
    if (span == 0) continue;
    // For red text on white, green is the channel used and span is -255. A pixel of (255, 128,
    // 128) gives a share of about 0.5, and the blend expected there matches it. A grey (128, 128,
    // 128) has the same share but should have red 255, so it is refused.
    const double share = static_cast<double>(got[channel] - back[channel]) / span;
    if (share < 0.3 || share > 1.05) continue;
    bool on_blend = true;
    for (int c = 0; c < 3; ++c) {
      const double expected = back[c] + share * (text[c] - back[c]);
      if (std::abs(got[c] - expected) > 12) on_blend = false;
    }
    if (on_blend) return true;
  }
  return false;
}

bool ImportWindow(HWND window, const std::string& unix_path) {
  using Spawn = LONG(CDECL*)(char* const argv[], int wait);
  auto spawn = reinterpret_cast<Spawn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
  // Wine keeps the X window of a top-level window in this property.
  const auto x_window = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
  // A window without an X window of its own, such as a child control, has no such property and
  // cannot be captured this way.
  if (spawn == nullptr || x_window == 0) return false;
  char id[32];
  std::snprintf(id, sizeof(id), "0x%lx", static_cast<unsigned long>(x_window));
  // $DISPLAY is left for the shell to expand, so it stands in double quotes, while the path is
  // quoted literally.
  std::string command =
      "exec import -display \"$DISPLAY\" -window " + std::string(id) + " " + ShellQuoted(unix_path);
  std::string shell = "/bin/sh", dash_c = "-c";
  char* argv[] = {&shell[0], &dash_c[0], &command[0], nullptr};
  // With 1 as the second argument the call waits for the command and gives its exit status, so the
  // file is complete when this returns true.
  return spawn(argv, 1) == 0;
}

// Works in two passes. Rows are first grouped into bands, each an unbroken stretch of rows with
// ink; then each band's columns are scanned for runs. The runs are pairs of first and last column,
// both included, counted from the window's left edge.
std::vector<std::vector<std::pair<int, int>>> TextRuns(HWND window, int join_gap) {
  int width = 0, height = 0;
  const std::vector<DWORD> pixels = CapturePixels(window, width, height);
  auto dark = [&](int x, int y) {
    const DWORD p =
        pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    // A pixel is ink when its channels average below 200: (190, 190, 190) sums to 570 and counts,
    // (210, 210, 210) sums to 630 and does not.
    return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 200;
  };
  std::vector<std::vector<std::pair<int, int>>> lines;
  // The window's frame is no text: a pixel's margin is left out all round.
  int band_start = -1;
  // The loop goes one row past the last inner one. That row is taken as blank without being read,
  // which closes a band that reaches the bottom.
  for (int y = 1; y <= height - 1; ++y) {
    bool any = false;
    if (y < height - 1) {
      for (int x = 1; x < width - 1 && !any; ++x) any = dark(x, y);
    }
    if (any && band_start < 0) band_start = y;
    if (any || band_start < 0) continue;
    std::vector<std::pair<int, int>> runs;
    for (int x = 1; x < width - 1; ++x) {
      bool column = false;
      for (int row = band_start; row < y && !column; ++row) column = dark(x, row);
      if (!column) continue;
      // With a join_gap of 2, ink at column 12 extends a run that ended at 10, and ink at column
      // 13 starts a new one.
      if (!runs.empty() && x - runs.back().second <= join_gap) {
        runs.back().second = x;
      } else {
        runs.emplace_back(x, x);
      }
    }
    lines.push_back(runs);
    band_start = -1;
  }
  return lines;
}

bool SaveScreenshot(HWND window, const std::wstring& path) {
  int width = 0, height = 0;
  std::vector<DWORD> pixels = CapturePixels(window, width, height);
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const int row = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<DWORD>(row * height);
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + header.biSizeImage;
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
  bytes.append(reinterpret_cast<const char*>(&header), sizeof(header));
  // A positive biHeight means the bottom row is stored first, so the captured rows are written in
  // reverse. Each pixel goes out as blue, green, red.
  for (int y = height - 1; y >= 0; --y) {
    std::string line(static_cast<size_t>(row), '\0');
    for (int x = 0; x < width; ++x) {
      DWORD p =
          pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      line[static_cast<size_t>(x) * 3] = static_cast<char>(p & 0xFF);
      line[static_cast<size_t>(x) * 3 + 1] = static_cast<char>((p >> 8) & 0xFF);
      line[static_cast<size_t>(x) * 3 + 2] = static_cast<char>((p >> 16) & 0xFF);
    }
    bytes += line;
  }
  WriteFileBytes(path, bytes);
  return width > 0 && height > 0;
}

bool DropFile(HWND window, DWORD pid, const std::wstring& path) {
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
  if (process == nullptr) return false;
  // The list of names ends with an empty one, so the path is followed by two nulls. The block
  // starts zero-filled, and the two extra units supply them.
  std::string block(sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t), '\0');
  auto* files = reinterpret_cast<DROPFILES*>(&block[0]);
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  std::memcpy(&block[sizeof(DROPFILES)], path.c_str(), path.size() * sizeof(wchar_t));
  // The receiving window can only read its own process's memory, so the block is allocated and
  // written there.
  void* remote =
      VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  const bool written =
      remote != nullptr && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
  CloseHandle(process);
  // The message is read after this function has returned, so the block must outlive the call and
  // is not freed here. True means that the message was posted, not that the window has taken the
  // file.
  return written && PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

}  // namespace driver
