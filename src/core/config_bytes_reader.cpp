// A whole configuration file: its encoding chosen, its lines applied, an error placed.
#include "core/config_bytes_reader.h"

#include "core/config_error_hint.h"
#include "core/errors.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool StartsWithBom(const std::string& bytes) { return bytes.compare(0, 3, kUtf8Bom) == 0; }

// The line (from 1) that the text's end stands on, as SplitConfigLines counts lines.
size_t LineOfEnd(const std::string& text) {
  const std::vector<std::string> lines = SplitConfigLines(text);
  const size_t end = text.find('\0') == std::string::npos ? text.size() : text.find('\0');
  const bool open = end > 0 && text[end - 1] != '\r' && text[end - 1] != '\n';
  return lines.size() + (open ? 0 : 1);
}

}  // namespace

std::string ConfigBytesAsUtf8(const std::string& bytes) {
  const MarkedEncoding marked = ReadByteOrderMark(bytes);
  if (marked.encoding != TextEncoding::kUtf16) return bytes;
  return kUtf8Bom + Utf16ToUtf8(Utf16FileText(bytes, marked));
}

std::string Utf8ConfigAsUtf16(const std::string& bytes, ByteOrder order) {
  const std::string text = StartsWithBom(bytes) ? bytes.substr(3) : bytes;
  return TextToUtf16Bytes(u"\uFEFF" + Utf8ToUtf16(text), order);
}

ConfigEncoding DetectConfigEncoding(const std::string& bytes, const AnsiWidener& ansi) {
  auto widen = [&ansi](const std::string& text_bytes, std::u16string& text) {
    if (!ansi) return false;
    text = ansi(text_bytes);
    return true;
  };
  // The reader reads nothing from a zero byte on; a text without one is not copied.
  const size_t zero = bytes.find('\0');
  const MarkedEncoding detected = zero == std::string::npos
                                      ? DetectTextEncoding(bytes, widen)
                                      : DetectTextEncoding(bytes.substr(0, zero), widen);
  return detected.encoding == TextEncoding::kUnmarked ? ConfigEncoding::kAnsi
                                                      : ConfigEncoding::kUtf8;
}

namespace {

// Applies the file's lines in order; `refused(number, message)` hears of each line the reader
// refuses, with the reader's message and its hint, and of a UTF-16 file's cut last line.
template <typename Refused>
void ApplyFileLines(const std::string& file_bytes, FormSettings& settings, const AnsiWidener& ansi,
                    Refused&& refused) {
  // Only a UTF-16 file is copied, into its UTF-8 form.
  const bool utf16 = ReadByteOrderMark(file_bytes).encoding == TextEncoding::kUtf16;
  const std::string utf8_form = utf16 ? ConfigBytesAsUtf8(file_bytes) : std::string();
  const std::string& bytes = utf16 ? utf8_form : file_bytes;
  const bool utf8 = DetectConfigEncoding(bytes, ansi) == ConfigEncoding::kUtf8;
  const AnsiWidener widen = utf8 ? AnsiWidener(&Utf8ToUtf16) : ansi;
  ConfigReader reader(settings, widen, utf8 ? ConfigEncoding::kUtf8 : ConfigEncoding::kAnsi);
  const std::string_view text = std::string_view(bytes).substr(StartsWithBom(bytes) ? 3 : 0);
  // Half a UTF-16 unit at the end: the last line may be cut, and is not applied.
  const bool cut = ReadByteOrderMark(file_bytes).odd_length;
  const size_t cut_line = cut ? LineOfEnd(std::string(text)) : 0;
  size_t number = 0;
  bool stopped = false;
  ForEachConfigLine(text, [&](std::string_view line, std::string_view) {
    if (stopped || ++number == cut_line) {
      stopped = true;
      return;
    }
    try {
      reader.ApplyConfigLine(line);
    } catch (const AppError& e) {
      const std::u16string message = e.is_ansi() ? widen(e.ansi()) : e.wide();
      const std::u16string hint = ConfigErrorHint(message);
      refused(number, hint.empty() ? message : message + u"\r\n" + hint);
    }
  });
  if (cut) {
    refused(cut_line,
            u"文件是 UTF-16（Unicode）编码的，末尾却多出半个字（字节数是奇数），"
            u"文件可能没有存完整，这一行没有读入。请用记事本打开配置文件，检查这一行后重新保存。");
  }
}

}  // namespace

void ReadConfigFile(const std::string& file_bytes, const std::u16string& file_name,
                    FormSettings& settings, const AnsiWidener& ansi) {
  ApplyFileLines(file_bytes, settings, ansi,
                 [&file_name](size_t number, const std::u16string& message) {
                   throw AppError::Wide(file_name + u" 第 " + Utf8ToUtf16(std::to_string(number)) +
                                        u" 行：" + message);
                 });
}

std::vector<UnreadConfigLine> ReadConfigFileLeniently(const std::string& file_bytes,
                                                      FormSettings& settings,
                                                      const AnsiWidener& ansi) {
  std::vector<UnreadConfigLine> unread;
  ApplyFileLines(file_bytes, settings, ansi,
                 [&unread](size_t number, const std::u16string& message) {
                   unread.push_back({number, message});
                 });
  return unread;
}

}  // namespace zuvikan
