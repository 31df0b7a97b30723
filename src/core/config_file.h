// A whole configuration file: the encoding its bytes are read in, and where an error was met.
#pragma once

#include <string>

#include "core/config_reader.h"

namespace zuvikan {

// UTF-8 when the bytes start with its byte order mark or UTF-16's (read in its UTF-8 form), or when
// the text (which ends at a zero byte) is valid UTF-8 and holds a multi-byte sequence: text in a
// double-byte code page such as 936 almost never is. Anything else is read in the system's ANSI
// code page, as it always was.
ConfigEncoding DetectConfigEncoding(const std::string& bytes);

// Whether the file was saved as "Unicode" text: UTF-16 little-endian with its byte order mark,
// as Notepad writes it.
bool IsUtf16Config(const std::string& bytes);
// UTF-16 big-endian, by its byte order mark FE FF: the writer refuses such a file.
bool IsUtf16BigEndianConfig(const std::string& bytes);
// Such a file in the UTF-8 form (with its mark) that the reader and the writer work on; any
// other file as it is. A lone last byte is left out.
std::string ConfigBytesAsUtf8(const std::string& bytes);
// The writer's UTF-8 text (with or without its mark) back in the UTF-16 form, mark first.
std::string Utf8ConfigAsUtf16(const std::string& bytes);

// Applies the file's lines in order, as ConfigReader::ApplyConfigText does, after choosing the
// encoding (a byte order mark is no part of the first line; UTF-16 is read as its UTF-8 form);
// `ansi` widens an ANSI file. An error is raised with the file's name and the line's number in
// front of its message: "ZuvikanConf.txt 第 3 行：' ' is not a valid integer value".
void ReadConfigFile(const std::string& bytes, const std::u16string& file_name,
                    FormSettings& settings, const AnsiWidener& ansi);

}  // namespace zuvikan
