// Which encoding a text file's bytes are in: one rule for the configuration and the roster.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/utf.h"

namespace zuvikan {

enum class TextEncoding { kUnmarked, kUtf8, kUtf16 };

// What a byte order mark at the start of a file says.
struct MarkedEncoding {
  TextEncoding encoding = TextEncoding::kUnmarked;
  ByteOrder order = ByteOrder::kLittleEndian;  // of UTF-16
  size_t mark_size = 0;
  // UTF-16 with a lone last byte: the file was cut short, or is no UTF-16 at all.
  bool odd_length = false;
};

// UTF-8's mark EF BB BF, UTF-16's FF FE (little-endian, as Notepad and spreadsheets write
// "Unicode" text) or FE FF (big-endian).
MarkedEncoding ReadByteOrderMark(const std::string& bytes);
// A UTF-16 file's text after its mark; a lone last byte is left out.
std::u16string Utf16FileText(const std::string& bytes, const MarkedEncoding& marked);

// The code page's reading of some bytes; false where the code page cannot read them.
using CodePageReading = std::function<bool(const std::string& bytes, std::u16string& text)>;

// Whether bytes without a mark are UTF-8 rather than the code page's text. Short text in a
// double-byte code page is often valid UTF-8 as well (陆 is C2 BD, "½" in UTF-8), so valid
// UTF-8 that holds a multi-byte sequence is taken only where the code page does not read the
// bytes as more plausible text for these files: fewer characters outside ASCII, CJK, kana and
// CJK or full-width punctuation, then fewer rare ideographs. A tie is UTF-8's.
bool ReadsAsUtf8(const std::string& bytes, const CodePageReading& code_page);

// The one detector of which encoding a file's bytes are in, for the configuration and the
// roster: what its byte order mark says; without one, kUtf8 where ReadsAsUtf8 takes the bytes
// as UTF-8 (mark_size 0), else kUnmarked: the code page's text.
MarkedEncoding DetectTextEncoding(const std::string& bytes, const CodePageReading& code_page);

}  // namespace zuvikan
