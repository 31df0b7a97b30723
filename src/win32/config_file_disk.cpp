// The configuration file beside the executable: its path, reading it whole, and saving it safely.
#include "win32/config_file_disk.h"

#include <windows.h>

#include "win32/capped_file_read.h"
#include "win32/os_error.h"
#include "win32/safe_file_write.h"
#include "win32/wide.h"

namespace zuvikan {

const wchar_t kConfigFileName[] = L"ZuvikanConf.txt";

namespace {

[[noreturn]] void RaiseSaveError(const std::wstring& path, const std::u16string& reason) {
  throw AppError::Wide(u"无法保存设置文件“" + FromW(path) + u"”：" + reason +
                       u"\r\n正在使用的设置没有改变。");
}

}  // namespace

// The wide-character path keeps a folder name that the ANSI code page cannot hold.
std::wstring ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0) RaiseLastOSError();
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
  const size_t cut = path.find_last_of(L"\\:");
  return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

std::wstring ConfigFilePath() { return ExecutableFolder() + kConfigFileName; }

namespace {

// A configuration is a page of text; a file far beyond that is none.
constexpr unsigned long long kMaxConfigBytes = 64ULL * 1024 * 1024;

// Others may read the file meanwhile, but no one may write it.
FileReadResult Read(const std::wstring& path, std::string& bytes) {
  FileReadResult result = ReadFileCapped(path, FileSharing::kReaders, kMaxConfigBytes, bytes);
  if (result.too_big) result.code = ERROR_FILE_TOO_LARGE;
  return result;
}

}  // namespace

std::string ReadWholeFile(const std::wstring& path) {
  std::string bytes;
  const FileReadResult result = Read(path, bytes);
  if (result.code != 0) {
    throw AppError::Wide(u"Cannot open file \"" + FromW(path) + u"\". " +
                         SysErrorMessage(result.code));
  }
  return bytes;
}

std::string ReadFileBeforeSaving(const std::wstring& path) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  std::string bytes;
  const FileReadResult result = Read(path, bytes);
  if (result.code != 0)
    RaiseSaveError(path, FileWriteReasonOf(FileWriteResult{result.code, false}));
  return bytes;
}

ConfigFileNow ReadConfigFileNow(const std::wstring& path) {
  ConfigFileNow file;
  file.present = FileExists(path);
  if (!file.present) return file;
  try {
    file.bytes = ReadWholeFile(path);
  } catch (const AppError& error) {
    file.read_error = error.is_ansi() ? AnsiToWide(error.ansi()) : error.wide();
  }
  return file;
}

AnsiCodec SystemAnsiCodec() {
  AnsiCodec codec;
  codec.widen = &AnsiToWide;
  codec.narrow = [](const std::u16string& text, std::string& bytes) {
    bytes.clear();
    if (text.empty()) return true;
    const std::wstring wide = ToW(text);
    const int size = static_cast<int>(wide.size());
    BOOL lossy = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0,
                                      nullptr, &lossy);
    if (n <= 0 || lossy) return false;
    bytes.assign(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, &bytes[0], n, nullptr,
                        &lossy);
    // A character the code page maps only one way would come back as another.
    return !lossy && AnsiToWide(bytes) == text;
  };
  return codec;
}

void ReplaceFileSafely(const std::wstring& path, const std::string& bytes, bool keep_backup) {
  const FileWriteResult result = WriteFileSafely(path, bytes, keep_backup);
  if (!result.ok()) RaiseSaveError(path, FileWriteReasonOf(result));
}

}  // namespace zuvikan
