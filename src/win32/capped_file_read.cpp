// Reading a whole file the tool reads (settings, roster, progress) with a limit on its size.
#include "win32/capped_file_read.h"

#include "win32/file_handle.h"

namespace zuvikan {

namespace {

FileReadResult Failed(DWORD code) {
  FileReadResult result;
  result.code = code == 0 ? static_cast<DWORD>(ERROR_READ_FAULT) : code;
  result.missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
  return result;
}

}  // namespace

FileReadResult ReadFileCapped(const std::wstring& path, FileSharing sharing,
                              unsigned long long max_bytes, std::string& bytes) {
  bytes.clear();
  const DWORD share = sharing == FileSharing::kReaders
                          ? FILE_SHARE_READ
                          : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return Failed(GetLastError());
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.get(), &size)) return Failed(GetLastError());
  if (static_cast<unsigned long long>(size.QuadPart) > max_bytes) {
    FileReadResult result;
    result.too_big = true;
    return result;
  }
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  // A file that grows meanwhile is read as far as its size was; one that shrinks, as far as it
  // goes.
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file.get(), &bytes[done], static_cast<DWORD>(bytes.size() - done), &read,
                  nullptr)) {
      const DWORD code = GetLastError();
      bytes.clear();
      return Failed(code);
    }
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return {};
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace zuvikan
