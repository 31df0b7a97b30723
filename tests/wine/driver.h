// The Wine test driver: start the real Zuvikan.exe and drive it as a person would.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/main_form_layout.h"

namespace driver {

// A control of the tool's window, named as the layout table names it: a name that is no
// control's does not compile.
struct ControlName {
  consteval ControlName(const char* name) : id(zuvikan::ControlIdOf(name)) {}
  constexpr ControlName(zuvikan::ControlId control) : id(control) {}
  const char* name() const { return zuvikan::LayoutOf(id).name; }
  zuvikan::ControlId id;
};
using Controls = std::initializer_list<ControlName>;
inline bool operator==(const std::string& focused, ControlName control) {
  return focused == control.name();
}
inline std::ostream& operator<<(std::ostream& out, ControlName control) {
  return out << control.name();
}

// Folder of the running test program; Zuvikan.exe and the stand-ins are built there.
std::wstring BinDir();
// A fresh, empty folder under the system's temporary folder.
std::wstring FreshFolder(const std::wstring& name);
// Copies a built program (e.g. L"Zuvikan.exe") from BinDir() into `folder`.
std::wstring CopyProgram(const std::wstring& program, const std::wstring& folder);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
// The whole file, read while others may still write it; empty if there is none.
std::string ReadFileBytes(const std::wstring& path);

// Waits for `condition`, processing this thread's messages, until it holds or time runs out.
bool WaitFor(const std::function<bool()>& condition, DWORD timeout_ms = 10000);
void Pause(DWORD ms);

// A started program; ended when the object goes.
class Process {
 public:
  // `environment` entries ("NAME=value") are added to (or replace in) the inherited block.
  // `arguments` follow the quoted program path on the command line.
  Process(const std::wstring& exe_path, const std::vector<std::wstring>& environment = {},
          const std::wstring& std_error_file = L"", const std::wstring& arguments = L"");
  // Started by the Unix shell as a `wine` command of its own, with `environment` set there.
  // Under Wine this is the only way to give a program another ANSI code page (a program
  // started by a Windows process inherits its parent's, whatever LC_ALL says) or to catch
  // Wine's debug output of it (Wine writes it to the Unix standard error, which a Windows
  // standard-error handle does not replace).
  struct ThroughShell {};
  Process(ThroughShell, const std::wstring& exe_path, const std::vector<std::wstring>& environment,
          const std::wstring& std_error_file, const std::vector<std::wstring>& arguments);
  // Started with this process's limited token, i.e. not elevated. Wine starts every program
  // elevated; this gives the normal program of a Windows user, next to an elevated one.
  struct LimitedToken {};
  Process(LimitedToken, const std::wstring& exe_path, const std::wstring& arguments = L"");
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  DWORD id() const { return info_.dwProcessId; }
  HANDLE handle() const { return info_.hProcess; }
  bool Running() const;
  // Waits for the process to end; true when it ended in time.
  bool WaitExit(DWORD timeout_ms);
  void Kill();

 private:
  PROCESS_INFORMATION info_ = {};
};

// The first visible top-level window of `class_name` owned by process `pid`, or null.
HWND FindTopWindow(DWORD pid, const wchar_t* class_name, bool visible_only = true);
// Message boxes ("#32770") of process `pid`, and the text one shows.
std::vector<HWND> MessageBoxes(DWORD pid);
// The message boxes of `pid` once any shows; empty when none did in time.
std::vector<HWND> WaitForMessageBoxes(DWORD pid, DWORD timeout_ms = 10000);
std::wstring MessageBoxText(HWND box);
void CloseMessageBox(HWND box);

// The lines a program wrote with OutputDebugStringA, read from Wine's debug output (a program
// started with WINEDEBUG=+debugstr and its standard error in `std_error_file`).
std::vector<std::string> DebugTraces(const std::wstring& std_error_file);
// The environment entry that makes Wine write those lines.
extern const wchar_t kTraceEnvironment[];

// The running tool: Zuvikan.exe started from `folder` (copied there from BinDir(), unless
// `copy_program` is false and the folder already holds the exe to test).
class Tool {
 public:
  explicit Tool(const std::wstring& folder, const std::wstring& std_error_file = L"",
                bool copy_program = true);
  // Started through the shell (see Process) with Wine's debug output in `std_error_file`;
  // with kTraceEnvironment among `environment`, Traces() gives its trace lines.
  Tool(const std::wstring& folder, const std::wstring& std_error_file,
       const std::vector<std::wstring>& environment);
  // Started not elevated (see Process::LimitedToken).
  Tool(const std::wstring& folder, Process::LimitedToken);
  // Everything Wine wrote about the tool so far, and the trace lines in it.
  std::string DebugOutput() const { return ReadFileBytes(std_error_file_); }
  std::vector<std::string> Traces() const;
  // Waits for the main window to be shown; false if it never was.
  bool WaitShown(DWORD timeout_ms = 20000);
  HWND window() const { return window_; }
  Process& process() { return process_; }
  HWND Control(ControlName control) const;
  std::wstring Text(ControlName control) const;
  void SetText(ControlName control, const std::wstring& text) const;
  bool Checked(ControlName control) const;
  // The control that has the keyboard focus in the tool's thread, by layout name ("" if none).
  std::string FocusedControl() const;
  // Brings the tool's window to the front.
  void Activate() const;
  // As a player does: Alt+Space opens the system menu, O chooses "设置(&O)…". The settings
  // window, or null when none opened.
  HWND OpenSettings() const;
  // Closes the window as the close box does, and waits for the program to end.
  bool Close(DWORD timeout_ms = 10000);

 private:
  std::wstring std_error_file_;
  Process process_;
  HWND window_ = nullptr;
};

// The environment entries of a Japanese system (ANSI code page 932) and a Chinese one (936),
// for a program started through the shell.
extern const std::vector<std::wstring> kJapaneseSystem;
extern const std::vector<std::wstring> kChineseSystem;

// The stand-in game (Nobu12PK.exe, an ANSI window of the game's class) started from `folder`
// with a Japanese system's ANSI code page (932) unless told otherwise. Its focused edit records
// every WM_CHAR.
class Game {
 public:
  struct Options {
    std::wstring title;         // empty: the stand-in's default title
    std::wstring window_class;  // empty: "KOEI_NOBUNAGA_12_WINDOW"
    long vanish_after = -1;     // the edit is destroyed once this many characters arrived
    std::wstring exe_name;      // empty: "Nobu12PK.exe"
    bool record_only = false;   // characters are recorded but kept out of the edit
    bool unicode = false;       // a Unicode window (RegisterClassW): it records UTF-16 units
    UINT code_page = 932;       // 936: a Chinese system's, the tool's own
  };
  explicit Game(const std::wstring& folder);
  Game(const std::wstring& folder, const Options& options);
  // Waits for the main window to be shown; false if it never was.
  bool WaitShown(DWORD timeout_ms = 20000);
  HWND window() const { return window_; }
  HWND edit() const { return edit_; }
  // The game's ANSI code page, as it reports it.
  UINT CodePage() const;
  Process& process() { return process_; }
  // Every WM_CHAR wParam the edit has received so far, in order of arrival.
  std::vector<unsigned long> Received() const;
  // The same as bytes (each wParam's low byte).
  std::string ReceivedBytes() const;
  // Waits until at least `count` messages arrived; false if they did not in time.
  bool WaitReceived(size_t count, DWORD timeout_ms = 5000) const;
  // Brings the game to the front with the focus in its edit.
  void Activate() const;
  // The game stops reading messages for `ms` milliseconds, as a hung game does.
  void Hang(DWORD ms) const;
  // The game's field takes `characters` more character messages, then stops for `ms`
  // milliseconds, as a game that saves in the middle of a text does.
  void StallAfter(size_t characters, DWORD ms) const;

 private:
  std::wstring record_;
  Process process_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};

// Real input through SendInput.
void PressKeys(const std::vector<WORD>& keys);  // down in order, up in reverse
void TypeText(const std::wstring& text);        // one Unicode key event per UTF-16 unit
void Click(HWND control, bool right = false);   // at the control's centre
bool NumLockOn();
void SetNumLock(bool on);

// Drops a file on a window of process `pid` as the shell does: a DROPFILES block in that
// process's memory, its handle in a posted WM_DROPFILES.
bool DropFile(HWND window, DWORD pid, const std::wstring& path);

// The text of another process's window, through WM_GETTEXT.
std::wstring WindowText(HWND window);
// The screen pixels of a window, frame included, top row first, 0x00RRGGBB each.
std::vector<DWORD> WindowPixels(HWND window);
// Colour of the screen pixels inside a window: true when any pixel is that colour.
bool WindowShowsColor(HWND window, COLORREF color);
// Whether text of `color` shows inside a window, smoothed glyphs included: some pixel is at
// least 30 % text colour over the background (thin glyphs are smoothed that far).
bool WindowShowsTextColor(HWND window, COLORREF color, COLORREF background = RGB(255, 255, 255));
// The lines of text a window shows on a light background, top first: for each, the
// horizontal runs of ink, runs fewer than `join_gap` + 1 pixels apart joined into one.
std::vector<std::vector<std::pair<int, int>>> TextRuns(HWND window, int join_gap);
// Saves the window (as it is on the screen) as a 24-bit BMP file.
bool SaveScreenshot(HWND window, const std::wstring& path);
// Saves a top-level window as ImageMagick's `import` takes it from the X display, into a file
// at a Unix path (a PNG for "*.png"); true when import succeeded.
bool ImportWindow(HWND window, const std::string& unix_path);

// What the user is to see for a failure status: the system's text for it, as this system has
// it (without the line break and full stop), or the status in the OLE error form.
std::wstring StatusMessage(HRESULT status);

std::wstring Widen(const std::string& utf8);
// UTF-8 unless another code page is named (936 for a configuration file, say).
std::string Narrow(const std::wstring& text, UINT code_page = CP_UTF8);

}  // namespace driver
