// Converts each character read from standard input (UTF-16LE) alone and reports how many end
// without "?": with the two attempts, with the variant rescue, and in the JIS X 0208 mode,
// then lists every rescued character with what it became, for review, and the characters
// that the rescue leaves without a form.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "builtin/variant_data.h"
#include "core/jis_translate.h"
#include "core/utf.h"

namespace {

using zuvikan::Charset;
using zuvikan::TJISTranslate;
using zuvikan::TranslateOptions;

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (char16_t u : text) {  // the input is GB2312: every character is one unit
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

}  // namespace

int main() {
  std::string raw((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::u16string chars;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    chars += static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                   (static_cast<unsigned char>(raw[i + 1]) << 8));
  }
  if (chars.empty()) {
    std::fprintf(stderr, "no characters on standard input\n");
    return 1;
  }
  const zuvikan::BuiltinVariantData variants;
  struct Mode {
    const char* name;
    TranslateOptions options;
    int clean = 0;
  };
  std::vector<Mode> modes(4);
  modes[0].name = "two attempts";
  modes[1].name = "with variant rescue";
  modes[1].options.VariantRescue = true;
  modes[2].name = "JIS X 0208 mode";
  modes[2].options.charset = Charset::kJis0208;
  modes[3].name = "JIS X 0208 mode with variant rescue";
  modes[3].options.charset = Charset::kJis0208;
  modes[3].options.VariantRescue = true;
  for (Mode& m : modes) m.options.Variants = &variants;

  std::vector<std::string> rescued[4];
  std::u16string left;  // no form even with the rescue
  for (char16_t c : chars) {
    const std::u16string source(1, c);
    for (size_t m = 0; m < modes.size(); ++m) {
      zuvikan::BuiltinTextServices services;
      TJISTranslate record;
      zuvikan::TranslateText(services, source, false, true, false, record,
                             zuvikan::NamePart::kUnknown, modes[m].options);
      if (record.HasUnmapped) {
        if (m == 1) left += c;
        continue;
      }
      ++modes[m].clean;
      if (!record.Substitutions.empty()) {
        rescued[m].push_back(Utf8(source) + " -> " + Utf8(record.Text) + "  (traditional " +
                             Utf8(record.Substitutions[0].From) + ")");
      }
    }
  }
  std::printf("characters: %zu\n", chars.size());
  for (const Mode& m : modes) {
    std::printf("clean %-36s %5d  %5.1f %%\n", m.name, m.clean, 100.0 * m.clean / chars.size());
  }
  for (size_t m : {size_t{1}, size_t{3}}) {
    std::printf("\nrescued, %s (%zu):\n", modes[m].name, rescued[m].size());
    for (const std::string& line : rescued[m]) std::printf("  %s\n", line.c_str());
  }
  std::printf("\nleft without a form, %s (%zu):\n", modes[1].name, left.size());
  for (size_t i = 0; i < left.size(); i += 40) {
    std::printf("  %s\n", Utf8(left.substr(i, 40)).c_str());
  }
  return 0;
}
