// A whole configuration file: the encoding its bytes are read in, and where an error was met.
#pragma once

#include <string>
#include <vector>

#include "core/config_reader.h"
#include "core/text_encoding.h"

namespace zuvikan {

// UTF-8 when the bytes start with its byte order mark or UTF-16's (read in its UTF-8 form), or
// when the text (which ends at a zero byte) is UTF-8 that reads better than the ANSI code
// page's reading through `ansi` (ReadsAsUtf8). Anything else is read in the system's ANSI code
// page, as it always was.
ConfigEncoding DetectConfigEncoding(const std::string& bytes, const AnsiWidener& ansi);

// A UTF-16 file, of either byte order, in the UTF-8 form (with its mark) that the reader and
// the writer work on; any other file as it is. A lone last byte is left out.
std::string ConfigBytesAsUtf8(const std::string& bytes);
// The writer's UTF-8 text (with or without its mark) back in the UTF-16 form, mark first.
std::string Utf8ConfigAsUtf16(const std::string& bytes, ByteOrder order);

// Applies the file's lines in order, as ConfigReader::ApplyConfigText does, after choosing the
// encoding (a byte order mark is no part of the first line; UTF-16 is read as its UTF-8 form);
// `ansi` widens an ANSI file. An error is raised with the file's name and the line's number in
// front of its message: "ZuvikanConf.txt 第 3 行：' ' is not a valid integer value". A UTF-16
// file with a lone last byte raises so at the line that byte ends, the lines before it read.
void ReadConfigFile(const std::string& bytes, const std::u16string& file_name,
                    FormSettings& settings, const AnsiWidener& ansi);

// A line ReadConfigFile would stop at, with its message there (the file's name left out).
struct UnreadConfigLine {
  size_t number = 0;  // from 1
  std::u16string message;
};

// As ReadConfigFile, but a line the reader refuses is passed over, nothing of it applied, and
// the lines after it are read: the lines passed over, in file order.
std::vector<UnreadConfigLine> ReadConfigFileLeniently(const std::string& bytes,
                                                      FormSettings& settings,
                                                      const AnsiWidener& ansi);

}  // namespace zuvikan
