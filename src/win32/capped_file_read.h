// Reading a whole file the tool reads (settings, roster, progress) with a limit on its size, so
// that a file of gigabytes is refused before the 32-bit process runs out of memory.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

// Who may use the file while it is read.
enum class FileSharing {
  kReaders,  // others may read it, no one may write it (the settings, as the start reads them)
  kAnyone,   // a spreadsheet may keep it open for writing: we only read
};

struct FileReadResult {
  DWORD code = 0;        // the system's error; 0 when read whole
  bool missing = false;  // no such file or folder (code is then the system's)
  bool too_big = false;  // larger than the limit: nothing was read
  bool ok() const { return code == 0 && !too_big; }
};

// The whole file at `path` into `bytes`, when it holds at most `max_bytes`.
FileReadResult ReadFileCapped(const std::wstring& path, FileSharing sharing,
                              unsigned long long max_bytes, std::string& bytes);

bool FileExists(const std::wstring& path);

}  // namespace zuvikan
