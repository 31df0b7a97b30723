// The roster's files on disk: reading the roster and its progress.
#include "win32/roster_file_disk.h"

#include "core/errors.h"
#include "core/utf.h"
#include "win32/file_handle.h"
#include "win32/os_error.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

[[noreturn]] void RaiseReadError(const std::u16string& path, DWORD code) {
  throw AppError::Wide(U16("无法读取文件“") + path + U16("”：") + SysErrorMessage(code));
}

// A roster is text for a few thousand generals; a file far beyond that is not one.
constexpr LONGLONG kMaxRosterBytes = 256LL * 1024 * 1024;

std::string ReadOpened(const std::u16string& path, HANDLE file) {
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file, &size)) RaiseReadError(path, GetLastError());
  if (size.QuadPart > kMaxRosterBytes) {
    throw AppError::Wide(U16("文件“") + path + U16("”太大，不是名单。"));
  }
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file, &bytes[done], static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
      RaiseReadError(path, GetLastError());
    }
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

HANDLE OpenForReading(const std::u16string& path) {
  // Others may keep writing it (a spreadsheet that holds it open): we only read.
  return CreateFileW(ToW(path).c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string ReadRosterBytes(const std::u16string& path) {
  FileHandle file(OpenForReading(path));
  if (file.get() == INVALID_HANDLE_VALUE) RaiseReadError(path, GetLastError());
  return ReadOpened(path, file.get());
}

bool ReadOptionalBytes(const std::u16string& path, std::string& bytes) {
  FileHandle file(OpenForReading(path));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return false;
    RaiseReadError(path, code);
  }
  bytes = ReadOpened(path, file.get());
  return true;
}

bool FileExists(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(ToW(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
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
