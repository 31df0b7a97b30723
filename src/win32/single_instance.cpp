// Finds out whether a copy of the tool already runs for this user, and brings it forward.
#include "win32/single_instance.h"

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
    window = FindWindowW(kMainFormClassName, caption.c_str());
    if (window == nullptr) Sleep(50);
  }
  if (window == nullptr) return;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  // A message box of the running copy (an error at its start, say) is what the player must see.
  SetForegroundWindow(GetLastActivePopup(window));
}

}  // namespace zuvikan
