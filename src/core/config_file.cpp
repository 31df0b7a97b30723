// A whole configuration file: its encoding chosen, its lines applied, an error placed.
#include "core/config_file.h"

#include "core/errors.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool StartsWithBom(const std::string& bytes) { return bytes.compare(0, 3, kUtf8Bom) == 0; }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Whether `text` is well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF)
// with at least one multi-byte sequence.
bool IsMultiByteUtf8(const std::string& text) {
  bool multi_byte = false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    const unsigned char second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    for (size_t k = 2; k < length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
    }
    multi_byte = true;
    i += length;
  }
  return multi_byte;
}

}  // namespace

ConfigEncoding DetectConfigEncoding(const std::string& bytes) {
  if (StartsWithBom(bytes)) return ConfigEncoding::kUtf8;
  const std::string text = bytes.substr(0, bytes.find('\0'));
  return IsMultiByteUtf8(text) ? ConfigEncoding::kUtf8 : ConfigEncoding::kAnsi;
}

void ReadConfigFile(const std::string& bytes, const std::u16string& file_name,
                    FormSettings& settings, const AnsiWidener& ansi) {
  const bool utf8 = DetectConfigEncoding(bytes) == ConfigEncoding::kUtf8;
  const AnsiWidener widen = utf8 ? AnsiWidener(&Utf8ToUtf16) : ansi;
  ConfigReader reader(settings, widen, utf8 ? ConfigEncoding::kUtf8 : ConfigEncoding::kAnsi);
  size_t number = 0;
  for (const std::string& line : SplitConfigLines(StartsWithBom(bytes) ? bytes.substr(3) : bytes)) {
    ++number;
    try {
      reader.ApplyConfigLine(line);
    } catch (const AppError& e) {
      throw AppError::Wide(file_name + u" 第 " + Utf8ToUtf16(std::to_string(number)) + u" 行：" +
                           (e.is_ansi() ? widen(e.ansi()) : e.wide()));
    }
  }
}

}  // namespace zuvikan
