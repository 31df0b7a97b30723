// A whole configuration file: the encoding its bytes are read in, and where an error was met.
#pragma once

#include <string>

#include "core/config_reader.h"

namespace zuvikan {

// UTF-8 when the bytes start with its byte order mark, or when the text (which ends at a zero
// byte) is valid UTF-8 and holds a multi-byte sequence: text in a double-byte code page such as
// 936 almost never is. Anything else is read in the system's ANSI code page, as it always was.
ConfigEncoding DetectConfigEncoding(const std::string& bytes);

// Applies the file's lines in order, as ConfigReader::ApplyConfigText does, after choosing the
// encoding (a byte order mark is no part of the first line); `ansi` widens an ANSI file. An error
// is raised with the file's name and the line's number in front of its message:
// "ZuvikanConf.txt 第 3 行：' ' is not a valid integer value".
void ReadConfigFile(const std::string& bytes, const std::u16string& file_name,
                    FormSettings& settings, const AnsiWidener& ansi);

}  // namespace zuvikan
