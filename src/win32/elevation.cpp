// Compares the elevation of another process with ours, before typing into it.
#include "win32/elevation.h"

namespace zuvikan {

const wchar_t kElevatedTargetMessage[] =
    L"游戏正以管理员身份运行，Zuvikan 没有，所以 Windows 不让 Zuvikan 向游戏输入文字。\r\n"
    L"请关闭 Zuvikan，右键点击 Zuvikan.exe，选“以管理员身份运行”，再试一次。";

namespace {

enum class Query { kElevated, kNotElevated, kRefused, kFailed };

Query TokenElevationOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
    return GetLastError() == ERROR_ACCESS_DENIED ? Query::kRefused : Query::kFailed;
  }
  TOKEN_ELEVATION elevation = {};
  DWORD size = 0;
  const BOOL ok = GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
  CloseHandle(token);
  if (!ok) return Query::kFailed;
  return elevation.TokenIsElevated ? Query::kElevated : Query::kNotElevated;
}

}  // namespace

bool RunsAboveUs(DWORD process_id) {
  // An elevated process can type into any program a player runs; and when our own token cannot
  // be read we cannot tell, so typing goes ahead as it always did.
  if (TokenElevationOf(GetCurrentProcess()) != Query::kNotElevated) return false;
  if (process_id == GetCurrentProcessId()) return false;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  // A process that has ended may still be opened, but it receives nothing any more.
  DWORD exit_code = 0;
  if (!GetExitCodeProcess(process, &exit_code) || exit_code != STILL_ACTIVE) {
    CloseHandle(process);
    return false;
  }
  const Query target = TokenElevationOf(process);
  CloseHandle(process);
  return target == Query::kElevated || target == Query::kRefused;
}

}  // namespace zuvikan
