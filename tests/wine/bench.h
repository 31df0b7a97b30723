// The Wine test bench: start the real Zuvikan.exe and drive it as a person would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// Folder of the running test program; Zuvikan.exe and the stand-ins are built there.
std::wstring BinDir();
// A fresh, empty folder under the system's temporary folder.
std::wstring FreshFolder(const std::wstring& name);
// Copies a built program (e.g. L"Zuvikan.exe") from BinDir() into `folder`.
std::wstring CopyProgram(const std::wstring& program, const std::wstring& folder);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);

// Waits for `condition`, processing this thread's messages, until it holds or time runs out.
bool WaitFor(const std::function<bool()>& condition, DWORD timeout_ms = 10000);
void Pause(DWORD ms);

// A started program; ended when the object goes.
class Process {
 public:
  // `environment` entries ("NAME=value") are added to (or replace in) the inherited block.
  Process(const std::wstring& exe_path, const std::vector<std::wstring>& environment = {},
          const std::wstring& std_error_file = L"");
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  DWORD id() const { return info_.dwProcessId; }
  DWORD thread_id() const { return info_.dwThreadId; }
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
std::wstring MessageBoxText(HWND box);
void CloseMessageBox(HWND box);

// The running tool: Zuvikan.exe started from `folder` (copied there from BinDir(), unless
// `copy_program` is false and the folder already holds the exe to test).
class Tool {
 public:
  explicit Tool(const std::wstring& folder, const std::wstring& std_error_file = L"",
                bool copy_program = true);
  // Waits for the main window to be shown; false if it never was.
  bool WaitShown(DWORD timeout_ms = 20000);
  HWND window() const { return window_; }
  Process& process() { return process_; }
  // A control by its layout name.
  HWND Control(const char* name) const;
  std::wstring Text(const char* name) const;
  void SetText(const char* name, const std::wstring& text) const;
  bool Checked(const char* name) const;
  // The control that has the keyboard focus in the tool's thread, by layout name ("" if none).
  std::string FocusedControl() const;
  // Brings the tool's window to the front.
  void Activate() const;
  // Closes the window as the close box does, and waits for the program to end.
  bool Close(DWORD timeout_ms = 10000);

 private:
  Process process_;
  HWND window_ = nullptr;
};

// Real input through SendInput.
void PressKeys(const std::vector<WORD>& keys);  // down in order, up in reverse
void TypeText(const std::wstring& text);         // one Unicode key event per UTF-16 unit
void Click(HWND control, bool right = false);    // at the control's centre
bool NumLockOn();
void SetNumLock(bool on);

// The text of another process's window, through WM_GETTEXT.
std::wstring WindowText(HWND window);
// Colour of the screen pixels inside a window: true when any pixel is that colour.
bool WindowShowsColor(HWND window, COLORREF color);
// Saves the window (as it is on the screen) as a 24-bit BMP file.
bool SaveScreenshot(HWND window, const std::wstring& path);

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& text);

}  // namespace bench
