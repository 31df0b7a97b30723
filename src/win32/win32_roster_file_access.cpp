// The roster's files on this system.
#include "win32/win32_roster_file_access.h"

#include "win32/capped_file_read.h"
#include "win32/roster_file_disk.h"
#include "win32/safe_file_write.h"
#include "win32/wide.h"

namespace zuvikan {

std::string Win32RosterFileAccess::Read(const std::u16string& path) {
  return ReadRosterBytes(path);
}

bool Win32RosterFileAccess::ReadOptional(const std::u16string& path, std::string& bytes) {
  return ReadOptionalBytes(path, bytes);
}

bool Win32RosterFileAccess::Exists(const std::u16string& path) { return FileExists(ToW(path)); }

std::u16string Win32RosterFileAccess::Replace(const std::u16string& path,
                                              const std::string& bytes) {
  const FileWriteResult written = WriteFileSafely(ToW(path), bytes, false);
  return written.ok() ? std::u16string() : FileWriteReasonOf(written);
}

}  // namespace zuvikan
