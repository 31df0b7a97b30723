// The roster's files on disk: reading the roster and its progress.
#include "win32/roster_file_disk.h"

#include <windows.h>

#include "core/errors.h"
#include "core/utf.h"
#include "win32/capped_file_read.h"
#include "win32/os_error.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

// A roster is text for a few thousand generals; a file far beyond that is not one.
constexpr unsigned long long kMaxRosterBytes = 256ULL * 1024 * 1024;

// Others may keep writing the file (a spreadsheet that holds it open): we only read.
FileReadResult Read(const std::u16string& path, std::string& bytes) {
  const FileReadResult result =
      ReadFileCapped(ToW(path), FileSharing::kAnyone, kMaxRosterBytes, bytes);
  if (result.too_big) throw AppError::Wide(U16("文件“") + path + U16("”太大，不是名单。"));
  return result;
}

[[noreturn]] void RaiseReadError(const std::u16string& path, DWORD code) {
  throw AppError::Wide(U16("无法读取文件“") + path + U16("”：") + SysErrorMessage(code));
}

}  // namespace

std::string ReadRosterBytes(const std::u16string& path) {
  std::string bytes;
  const FileReadResult result = Read(path, bytes);
  if (!result.ok()) RaiseReadError(path, result.code);
  return bytes;
}

bool ReadOptionalBytes(const std::u16string& path, std::string& bytes) {
  const FileReadResult result = Read(path, bytes);
  if (result.missing) return false;
  if (!result.ok()) RaiseReadError(path, result.code);
  return true;
}

bool DecodeCp936(const std::string& bytes, std::u16string& text) {
  text.clear();
  if (bytes.empty()) return true;
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return false;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  if (MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.data(), size, &wide[0], length) !=
      length) {
    return false;
  }
  text = FromW(wide);
  return true;
}

}  // namespace zuvikan
