// Runs the elevation check in its own process and answers through its exit code:
//   elevation_probe <pid>    1 when <pid> runs above this process, 0 when not
//   elevation_probe self     1 when this process runs elevated, 0 when not
//   elevation_probe wait     stays until it is ended (a target to check)
//   elevation_probe guarded  the same, its process closed to every other one, as a game behind
//                            an anti-cheat guard is: an empty access list
//   elevation_probe open <pid>  1 when opening <pid> to query it is refused, 0 when not
#include <windows.h>
#include <aclapi.h>

#include <cstdlib>
#include <cstring>

#include "win32/elevation.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "open") == 0) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                 static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)));
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED ? 1 : 2;
    CloseHandle(process);
    return 0;
  }
  if (argc != 2) return 2;
  if (std::strcmp(argv[1], "guarded") == 0) {
    ACL empty = {};
    if (!InitializeAcl(&empty, sizeof(empty), ACL_REVISION)) return 2;
    if (SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                        nullptr, &empty, nullptr) != ERROR_SUCCESS) {
      return 2;
    }
    Sleep(INFINITE);
    return 0;
  }
  if (std::strcmp(argv[1], "wait") == 0) {
    Sleep(INFINITE);
    return 0;
  }
  if (std::strcmp(argv[1], "self") == 0) {
    HANDLE token = nullptr;
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return 2;
    const BOOL ok =
        GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
    CloseHandle(token);
    return ok ? (elevation.TokenIsElevated ? 1 : 0) : 2;
  }
  return zuvikan::RunsAboveUs(static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10))) ? 1 : 0;
}
