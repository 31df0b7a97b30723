// The roster's files on this system.
#include "win32/system_roster_files.h"

#include "win32/capped_file_read.h"
#include "win32/roster_file_disk.h"
#include "win32/safe_file_write.h"
#include "win32/wide.h"

namespace zuvikan {

std::string SystemRosterFiles::Read(const std::u16string& path) { return ReadRosterBytes(path); }

bool SystemRosterFiles::ReadOptional(const std::u16string& path, std::string& bytes) {
  return ReadOptionalBytes(path, bytes);
}

bool SystemRosterFiles::Exists(const std::u16string& path) { return FileExists(ToW(path)); }

std::u16string SystemRosterFiles::Replace(const std::u16string& path, const std::string& bytes) {
  const FileWriteResult written = WriteFileSafely(ToW(path), bytes, false);
  return written.ok() ? std::u16string() : FileWriteReasonOf(written);
}

}  // namespace zuvikan
