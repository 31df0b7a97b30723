// A whole configuration file: its encoding chosen, its lines applied, an error placed.
#include "core/config_file.h"

#include <algorithm>

#include "core/errors.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Reads a configuration file from its raw bytes. A UTF-16 little-endian file is first turned into
// marked UTF-8, the encoding found then picks the widener, and the lines go one by one to a
// ConfigReader until one is refused. The mark stays on through detection, which relies on it, and
// is cut off just before the lines are split.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool StartsWithBom(const std::string& bytes) { return bytes.compare(0, 3, kUtf8Bom) == 0; }

// Valid UTF-8 with at least one multi-byte sequence.
bool IsMultiByteUtf8(const std::string& text) {
  // ASCII reads the same either way and proves nothing, so it answers false.
  const bool multi_byte = std::any_of(text.begin(), text.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return multi_byte && FirstBadUtf8(text) == std::string::npos;
}

constexpr char kUtf16Bom[] = "\xFF\xFE";

}  // namespace

bool IsUtf16Config(const std::string& bytes) { return bytes.compare(0, 2, kUtf16Bom) == 0; }

bool IsUtf16BigEndianConfig(const std::string& bytes) {
  return bytes.compare(0, 2, "\xFE\xFF") == 0;
}

std::string ConfigBytesAsUtf8(const std::string& bytes) {
  if (!IsUtf16Config(bytes)) return bytes;
  return kUtf8Bom + Utf16ToUtf8(Utf16LeBytesToText(bytes, 2));
}

std::string Utf8ConfigAsUtf16(const std::string& bytes) {
  const std::string text = StartsWithBom(bytes) ? bytes.substr(3) : bytes;
  return kUtf16Bom + TextToUtf16LeBytes(Utf8ToUtf16(text));
}

ConfigEncoding DetectConfigEncoding(const std::string& bytes) {
  if (StartsWithBom(bytes) || IsUtf16Config(bytes)) return ConfigEncoding::kUtf8;
  // Without a zero byte find gives npos, and substr takes everything.
  const std::string text = bytes.substr(0, bytes.find('\0'));
  return IsMultiByteUtf8(text) ? ConfigEncoding::kUtf8 : ConfigEncoding::kAnsi;
}

void ReadConfigFile(const std::string& file_bytes, const std::u16string& file_name,
                    FormSettings& settings, const AnsiWidener& ansi) {
  const std::string bytes = ConfigBytesAsUtf8(file_bytes);
  const bool utf8 = DetectConfigEncoding(bytes) == ConfigEncoding::kUtf8;
  const AnsiWidener widen = utf8 ? AnsiWidener(&Utf8ToUtf16) : ansi;
  ConfigReader reader(settings, widen, utf8 ? ConfigEncoding::kUtf8 : ConfigEncoding::kAnsi);
  size_t number = 0;
  for (const std::string& line : SplitConfigLines(StartsWithBom(bytes) ? bytes.substr(3) : bytes)) {
    // Counted before the line is applied, so empty lines count too.
    ++number;
    try {
      reader.ApplyConfigLine(line);
    } catch (const AppError& e) {
      // An 8-bit message may quote the file's own bytes, so it is widened as the line was.
      throw AppError::Wide(file_name + u" 第 " + Utf8ToUtf16(std::to_string(number)) + u" 行：" +
                           (e.is_ansi() ? widen(e.ansi()) : e.wide()));
    }
  }
}

}  // namespace zuvikan
