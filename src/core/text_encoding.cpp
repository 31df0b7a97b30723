// Which encoding a text file's bytes are in: one rule for the configuration and the roster.
#include "core/text_encoding.h"

#include <algorithm>
#include <tuple>

namespace zuvikan {

namespace {

// How far a text is from what the player writes in these files.
struct Oddness {
  size_t foreign = 0;  // characters of other scripts, symbols, replacement characters
  size_t rare = 0;     // ideographs of the extension blocks and compatibility forms
  bool operator<(const Oddness& other) const {
    return std::tie(foreign, rare) < std::tie(other.foreign, other.rare);
  }
};

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsCommon(char32_t c) {
  return c < 0x80 || c == 0xB7 ||      // ASCII; the middle dot of foreign names
         Within(c, 0x2000, 0x206F) ||  // general punctuation: “” ‘’ … —
         Within(c, 0x2100, 0x22FF) ||  // letterlike, number forms, arrows, mathematics
         Within(c, 0x2460, 0x26FF) ||  // circled numbers, box drawing, shapes, ★
         Within(c, 0x3000, 0x30FF) ||  // CJK punctuation, hiragana, katakana
         Within(c, 0x31F0, 0x31FF) ||  // small katakana
         Within(c, 0x4E00, 0x9FFF) ||  // CJK unified ideographs
         Within(c, 0xFF00, 0xFFEF);    // full-width and half-width forms
}

bool IsRare(char32_t c) {
  return Within(c, 0x3400, 0x4DBF) || Within(c, 0xF900, 0xFAFF) || Within(c, 0x20000, 0x3FFFF);
}

Oddness OddnessOf(const std::u16string& text) {
  Oddness oddness;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (Within(c, 0xD800, 0xDBFF) && i + 1 < text.size() && Within(text[i + 1], 0xDC00, 0xDFFF)) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (IsRare(c)) {
      ++oddness.rare;
    } else if (!IsCommon(c)) {
      ++oddness.foreign;
    }
  }
  return oddness;
}

}  // namespace

MarkedEncoding ReadByteOrderMark(const std::string& bytes) {
  MarkedEncoding marked;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    marked.encoding = TextEncoding::kUtf8;
    marked.mark_size = 3;
  } else if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) {
    marked.encoding = TextEncoding::kUtf16;
    marked.order = bytes[0] == '\xFE' ? ByteOrder::kBigEndian : ByteOrder::kLittleEndian;
    marked.mark_size = 2;
    marked.odd_length = bytes.size() % 2 != 0;
  }
  return marked;
}

std::u16string Utf16FileText(const std::string& bytes, const MarkedEncoding& marked) {
  return Utf16BytesToText(bytes, marked.mark_size, marked.order);
}

bool ReadsAsUtf8(const std::string& bytes, const CodePageReading& code_page) {
  const bool multi_byte = std::any_of(bytes.begin(), bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (!multi_byte || FirstBadUtf8(bytes) != std::string::npos) return false;
  const Oddness as_utf8 = OddnessOf(Utf8ToUtf16(bytes));
  // Nothing reads better than text with nothing odd in it.
  if (as_utf8.foreign == 0 && as_utf8.rare == 0) return true;
  std::u16string text;
  if (!code_page || !code_page(bytes, text)) return true;
  return !(OddnessOf(text) < as_utf8);
}

MarkedEncoding DetectTextEncoding(const std::string& bytes, const CodePageReading& code_page) {
  MarkedEncoding marked = ReadByteOrderMark(bytes);
  if (marked.encoding == TextEncoding::kUnmarked && ReadsAsUtf8(bytes, code_page)) {
    marked.encoding = TextEncoding::kUtf8;
  }
  return marked;
}

}  // namespace zuvikan
