// Finds out whether a copy of the tool already runs for this user, and brings it forward.
#include "win32/single_instance.h"

#include <cwchar>
#include <string>

#include "core/main_form_layout.h"
#include "core/utf.h"
#include "win32/ZuvikanMain.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

// "Local\" keeps the name to this sign-in session; the user's name keeps it to this user in
// it (a program started "as another user" has its own copy).
std::wstring MutexName() {
  std::wstring name = L"Local\\Zuvikan.SingleInstance.";
  wchar_t user[257] = {};
  DWORD size = 257;
  if (GetUserNameW(user, &size)) name += user;
  return name;
}

struct CopySearch {
  std::wstring caption;
  HWND found = nullptr;
};

// A window of the form's class whose caption begins with the form's own: an open roster adds
// its row to the caption, and another program may use the class name too.
BOOL CALLBACK TakeRunningCopy(HWND window, LPARAM param) {
  CopySearch& search = *reinterpret_cast<CopySearch*>(param);
  wchar_t class_name[64] = {};
  if (GetClassNameW(window, class_name, 64) == 0 || _wcsicmp(class_name, kMainFormClassName) != 0) {
    return TRUE;
  }
  // Only as much of the caption as the form's own: GetWindowTextW cuts it there. For another
  // process's window it reads the system's copy and sends no message.
  std::wstring start(search.caption.size() + 1, L'\0');
  const int length = GetWindowTextW(window, &start[0], static_cast<int>(start.size()));
  start.resize(length > 0 ? static_cast<size_t>(length) : 0);
  if (start != search.caption) return TRUE;
  search.found = window;
  return FALSE;
}

HWND FindRunningCopy(const std::wstring& caption) {
  CopySearch search{caption};
  EnumWindows(&TakeRunningCopy, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

SingleInstance::SingleInstance() {
  mutex_ = CreateMutexW(nullptr, FALSE, MutexName().c_str());
  const DWORD error = GetLastError();
  // A copy run as administrator holds a mutex that ours may not open: a copy all the same.
  // Without the mutex for any other reason (the name taken by another kind of object, say)
  // the tool runs as a copy of its own, as it always did.
  first_ = mutex_ == nullptr ? error != ERROR_ACCESS_DENIED : error != ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance() {
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

void BringRunningCopyForward() {
  const std::wstring caption = ToW(Utf8ToUtf16(kMainFormSpec.caption));
  // The first copy takes the mutex before it makes its window.
  HWND window = nullptr;
  for (int tries = 0; tries < 100 && window == nullptr; ++tries) {
    window = FindRunningCopy(caption);
    if (window == nullptr) Sleep(50);
  }
  if (window == nullptr) return;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  // A message box of the running copy (an error at its start, say) is what the player must see.
  SetForegroundWindow(GetLastActivePopup(window));
}

}  // namespace zuvikan
