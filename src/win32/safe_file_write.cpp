// Replacing a whole file the tool writes (settings, progress, export) so that a failed write
// leaves the old file as it was.
#include "win32/safe_file_write.h"

#include "core/file_write_reason.h"
#include "win32/file_handle.h"
#include "win32/os_error.h"

namespace zuvikan {

namespace {

// ok() takes code 0 for success, so a failure for which the system left no error is reported as
// ERROR_WRITE_FAULT.
FileWriteResult Failed(DWORD code) {
  FileWriteResult result;
  result.code = code == 0 ? static_cast<DWORD>(ERROR_WRITE_FAULT) : code;
  return result;
}

}  // namespace

FileWriteResult WriteFileSafely(const std::wstring& path, const std::string& bytes,
                                bool keep_backup) {
  const size_t cut = path.find_last_of(L"\\/:");
  // The separator stays: "C:\a\b.ini" gives "C:\a\", and "C:b.ini" gives "C:", still the drive's
  // current folder.
  const std::wstring folder = cut == std::wstring::npos ? L"." : path.substr(0, cut + 1);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
  if (existed && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    FileWriteResult result;
    result.read_only = true;
    return result;
  }
  if (existed) {
    // A locked file refuses here, before anything is written.
    FileHandle probe(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.valid()) return Failed(GetLastError());
  }
  wchar_t temporary[MAX_PATH + 16] = {};
  if (folder.size() > MAX_PATH - 14) return Failed(ERROR_FILENAME_EXCED_RANGE);
  // Given 0 as its number, GetTempFileNameW creates the file itself, so each later failure has to
  // go through `fail`, which deletes it.
  if (GetTempFileNameW(folder.c_str(), L"zuv", 0, temporary) == 0) return Failed(GetLastError());
  // The caller's GetLastError() is evaluated before the body runs, so DeleteFileW cannot overwrite
  // the code being reported.
  auto fail = [&temporary](DWORD code) {
    DeleteFileW(temporary);
    return Failed(code);
  };
  {
    FileHandle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return fail(GetLastError());
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size() || !FlushFileBuffers(file.get())) {
      // The code is read before Close can change it, and the file is closed before `fail` deletes
      // it, because it was opened without sharing.
      const DWORD code = GetLastError();
      file.Close();
      return fail(code);
    }
    if (!file.Close()) return fail(GetLastError());
  }
  // Copied while the old file is still at `path`; FALSE lets the copy replace an earlier backup.
  if (existed && keep_backup && !CopyFileW(path.c_str(), (path + L".bak").c_str(), FALSE)) {
    return fail(GetLastError());
  }
  if (!MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return fail(GetLastError());
  }
  return {};
}

std::u16string FileWriteReasonOf(const FileWriteResult& result) {
  // A read-only refusal carries code 0, so no system message is looked up for it.
  return FileWriteReason(result.read_only, result.read_only ? u"" : SysErrorMessage(result.code));
}

}  // namespace zuvikan
