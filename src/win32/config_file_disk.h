// The configuration file beside the executable: its path, reading it whole, and saving it safely.
#pragma once

#include <string>

#include "core/config_writer.h"
#include "core/settings_checks.h"

namespace zuvikan {

extern const wchar_t kConfigFileName[];

// The folder of the running executable, with its final separator.
std::wstring ExecutableFolder();
std::wstring ConfigFilePath();
// The whole file as bytes (ReadFileCapped). Others may read it meanwhile, but no one may write
// it; a file that cannot be read raises the file-open error naming it.
std::string ReadWholeFile(const std::wstring& path);
// The file's bytes before saving over it: empty when there is none; a file that cannot be read
// raises the save's message.
std::string ReadFileBeforeSaving(const std::wstring& path);
// The file as it stands now, for the settings window: absent like the start-up finds it (no
// file, or a folder of that name), its bytes, or the message of why it could not be read.
ConfigFileNow ReadConfigFileNow(const std::wstring& path);
// The ANSI code page both ways, as the reader widens the file.
AnsiCodec SystemAnsiCodec();

// Writes `bytes` as the configuration at `path` through WriteFileSafely, the old file kept as
// "<path>.bak" when `keep_backup`. A failure leaves the old file as it was and raises a message
// for the player naming the path and the reason (a read-only file: how to clear that).
void ReplaceFileSafely(const std::wstring& path, const std::string& bytes, bool keep_backup);

}  // namespace zuvikan
