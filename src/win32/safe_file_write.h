// Replacing a whole file the tool writes (settings, progress, export) so that a failed write
// leaves the old file as it was.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

struct FileWriteResult {
  DWORD code = 0;          // the system's error; 0 when written whole
  bool read_only = false;  // refused before anything was written: the file is read-only
  bool ok() const { return code == 0 && !read_only; }
};

// Writes `bytes` as the file at `path`: first into a temporary file in the same folder, then
// moved over the old file, which `keep_backup` first copies to "<path>.bak". A read-only file
// is the player's "keep it": Windows refuses to replace it, and it is refused here alike (Wine
// run as root would let the write through). A failure removes the temporary file.
FileWriteResult WriteFileSafely(const std::wstring& path, const std::string& bytes,
                                bool keep_backup);

// The player's reason for a failed write (FileWriteReason), ending in one full stop.
std::u16string FileWriteReasonOf(const FileWriteResult& result);

}  // namespace zuvikan
