// Compares the elevation of another process with ours, before typing into it.
#include "win32/elevation.h"

namespace zuvikan {

const wchar_t kElevatedTargetMessage[] =
    L"游戏正以管理员身份运行，Zuvikan 没有，所以 Windows 不让 Zuvikan 向游戏输入文字。\r\n"
    L"请关闭 Zuvikan，右键点击 Zuvikan.exe，选“以管理员身份运行”，再试一次。";

namespace {

enum class Query { kElevated, kNotElevated, kUnknown };

Query TokenElevationOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return Query::kUnknown;
  TOKEN_ELEVATION elevation = {};
  DWORD size = 0;
  const BOOL ok = GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
  CloseHandle(token);
  if (!ok) return Query::kUnknown;
  return elevation.TokenIsElevated ? Query::kElevated : Query::kNotElevated;
}

}  // namespace

bool RunsAboveUs(DWORD process_id) {
  // An elevated process can type into any program a player runs; and when our own token cannot
  // be read we cannot tell, so typing goes ahead as it always did.
  if (TokenElevationOf(GetCurrentProcess()) != Query::kNotElevated) return false;
  if (process_id == GetCurrentProcessId()) return false;
  // A refusal proves nothing: a game under another account, or behind an anti-cheat guard at
  // our own level, refuses the query too, yet takes what is sent to it.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return false;
  // A process that has ended may still be opened, but it receives nothing any more.
  DWORD exit_code = 0;
  if (!GetExitCodeProcess(process, &exit_code) || exit_code != STILL_ACTIVE) {
    CloseHandle(process);
    return false;
  }
  const Query target = TokenElevationOf(process);
  CloseHandle(process);
  return target == Query::kElevated;
}

}  // namespace zuvikan
