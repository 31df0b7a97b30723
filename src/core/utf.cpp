// UTF-8 <-> UTF-16 helpers.
#include "core/utf.h"

namespace zuvikan {

// Each pass first settles one code point in `c`, from a single unit or a surrogate pair, and then
// writes it in one to four bytes. The replacement character is set before the size is chosen, so
// it goes out through the three-byte branch like any other character.
std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Each half carries ten bits above its base. For D840 DC0B: 0x10000 + (0x40 << 10) + 0x0B =
      // 0x2000B.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // The low half is used up here; read again, it would count as unpaired and add a U+FFFD.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // The top four bits go in the lead byte, then six in each following byte: U+8AAC becomes E8
      // AA AC.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The lead byte gives the number of continuation bytes and the first bits of the code point; each
// continuation byte then shifts in six more. `i` moves only once the sequence is known to be whole
// or broken.
std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    char32_t c;
    size_t extra;
    if (b < 0x80) {
      c = b, extra = 0;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F, extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F, extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07, extra = 3;
    } else {
      // A continuation byte with no lead, or a byte from F8 up, costs one U+FFFD and one step.
      out += u'\uFFFD';
      ++i;
      continue;
    }
    bool ok = true;
    for (size_t k = 1; k <= extra; ++k) {
      // The bounds test must come first, since a sequence may be cut off by the end of the text.
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!ok) {
      out += u'\uFFFD';
      // Only the lead is skipped, so the bytes after it are read afresh and a good character among
      // them survives: E4 B8 41 gives U+FFFD, U+FFFD, "A".
      ++i;
      continue;
    }
    i += extra + 1;
    if (c >= 0x10000) {
      // What is left after the subtraction splits into two ten-bit halves: 0x2000B leaves 0x1000B,
      // giving D840 and DC0B.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// Where strict UTF-8 first fails (a bad, overlong, surrogate or cut-off sequence), or npos.
size_t FirstBadUtf8(const std::string& bytes, size_t start) {
  size_t i = start;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    unsigned min = 0;
    // C0 and C1 are no leads here, as two bytes starting with them could only spell codes below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, min = 0x10000;
    } else {
      return i;
    }
    if (i + length > bytes.size()) return i;
    // The shift leaves just the lead's payload bits: mask 0x1F for length 2, 0x0F for 3, 0x07 for
    // 4.
    unsigned code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      code = (code << 6) | (next & 0x3F);
    }
    // `min` catches overlong forms: E0 80 80 decodes to 0, below 0x800. The result is the index of
    // the lead, whichever byte was at fault.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
    i += length;
  }
  return std::string::npos;
}

std::u16string Utf16BytesToText(const std::string& bytes, size_t start, ByteOrder order) {
  std::u16string text;
  // Without this the unsigned subtraction below would wrap to a huge count.
  if (start > bytes.size()) return text;
  const size_t units = (bytes.size() - start) / 2;
  // Offset of the high byte within a pair; the low byte is at `1 - high`.
  const size_t high = order == ByteOrder::kBigEndian ? 0 : 1;
  text.reserve(units);
  for (size_t i = 0; i < units; ++i) {
    const size_t at = start + 2 * i;
    // Going through unsigned char keeps bytes from 0x80 up from sign-extending over the other
    // half.
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[at + 1 - high]) |
                                         static_cast<unsigned char>(bytes[at + high]) << 8));
  }
  return text;
}

// Writes the units as they stand, unpaired surrogates included, and puts no byte order mark in
// front.
std::string TextToUtf16Bytes(const std::u16string& text, ByteOrder order) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    if (order == ByteOrder::kBigEndian) {
      bytes += high;
      bytes += low;
    } else {
      bytes += low;
      bytes += high;
    }
  }
  return bytes;
}

}  // namespace zuvikan
