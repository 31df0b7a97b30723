// The configuration file beside the executable: its path, reading it whole, and saving it safely.
#include "win32/config_file_disk.h"

#include <windows.h>

#include "win32/file_handle.h"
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

template <typename OpenError>
std::string ReadWhole(const std::wstring& path, OpenError&& open_error) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) open_error(GetLastError());
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.get(), &size)) RaiseLastOSError();
  std::string bytes;
  if (static_cast<unsigned long long>(size.QuadPart) < bytes.max_size()) {
    bytes.reserve(static_cast<size_t>(size.QuadPart));
  }
  char buffer[64 * 1024];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr)) RaiseLastOSError();
    if (read == 0) break;
    bytes.append(buffer, read);
  }
  return bytes;
}

}  // namespace

std::string ReadWholeFile(const std::wstring& path) {
  return ReadWhole(path, [&path](DWORD code) {
    throw AppError::Wide(u"Cannot open file \"" + FromW(path) + u"\". " + SysErrorMessage(code));
  });
}

std::string ReadFileBeforeSaving(const std::wstring& path) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  return ReadWhole(path, [&path](DWORD code) {
    RaiseSaveError(path, FileWriteReasonOf(FileWriteResult{code, false}));
  });
}

ConfigFileNow ReadConfigFileNow(const std::wstring& path) {
  ConfigFileNow file;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  file.present =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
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

void ReplaceFileSafely(const std::wstring& path, const std::string& bytes) {
  const FileWriteResult result = WriteFileSafely(path, bytes, true);
  if (!result.ok()) RaiseSaveError(path, FileWriteReasonOf(result));
}

}  // namespace zuvikan
