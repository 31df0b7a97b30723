// Runs the elevation check in its own process and answers through its exit code:
//   elevation_probe <pid>    1 when <pid> runs above this process, 0 when not
//   elevation_probe self     1 when this process runs elevated, 0 when not
//   elevation_probe wait     stays until it is ended (a target to check)
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "win32/elevation.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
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
