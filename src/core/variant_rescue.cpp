// Variant rescue and Japanese forms, one character at a time through the charset converter.
#include "core/variant_rescue.h"

#include <algorithm>

namespace zuvikan {
namespace {

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// Unpaired surrogates are kept, not replaced, so passing each result through Units gives back the
// original text.
std::u32string CodePoints(const std::u16string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
      out += static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      out += u;
    }
  }
  return out;
}

std::u16string Units(char32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  c -= 0x10000;
  return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// A character has a form when each of its units converts to something other than "?"; a
// character outside the Basic Multilingual Plane never does.
bool HasForm(CharsetConverter& converter, char32_t c, Charset charset) {
  // A converted "?" can't be told from a failed conversion, so the question mark itself counts as
  // having no form. The range test also makes the narrowing cast below lossless.
  if (c >= 0x10000 || c == U'?') return false;
  std::string bytes = converter.ConvertUnit(static_cast<char16_t>(c));
  return bytes != "?" && FitsCharset(bytes, charset);
}

bool FitsCharset(const std::string& bytes, Charset charset) {
  // Single bytes fit either charset, and the size test guards the read of `bytes[0]`. From here
  // the lead byte alone decides: 88 9F fits, 87 40 does not.
  if (charset == Charset::kCp932 || bytes.size() < 2) return true;
  const unsigned lead = static_cast<unsigned char>(bytes[0]);
  // Row 13 (NEC specials), rows 89 to 92 (NEC-selected IBM), the user area and the IBM rows.
  return lead != 0x87 && lead != 0xED && lead != 0xEE && lead < 0xF0;
}

RescueResult RescueVariants(CharsetConverter& converter, const std::u16string& traditional,
                            const std::u16string& typed, Charset charset,
                            const VariantData* variants) {
  RescueResult result;
  const std::u32string trad = CodePoints(traditional);
  const std::u32string as_typed = CodePoints(typed);
  // Positions are paired by index, so lengths are compared in code points, where a surrogate pair
  // counts as one. On a mismatch `Complete` stays false.
  if (trad.size() != as_typed.size()) {
    result.Text = traditional;
    return result;
  }
  result.Complete = true;
  for (size_t i = 0; i < trad.size(); ++i) {
    const char32_t t = trad[i];
    const char32_t s = as_typed[i];
    if (HasForm(converter, t, charset)) {
      result.Text += Units(t);
      continue;
    }
    std::u32string candidates;
    // With a "?" on either side the list stays empty, so the search fails, the position keeps `t`,
    // and the result is marked incomplete.
    if (t != U'?' && s != U'?') {
      // The order of these appends is the order of preference, because the search takes the first
      // candidate that has a form.
      candidates += s;
      if (variants) {
        candidates += variants->JapaneseForms(t);
        candidates += variants->FurtherVariants(t);
        candidates += variants->FurtherVariants(s);
      }
    }
    auto found = std::find_if(candidates.begin(), candidates.end(),
                              [&](char32_t c) { return c != t && HasForm(converter, c, charset); });
    if (found == candidates.end()) {
      result.Text += Units(t);
      result.Complete = false;
    } else {
      result.Text += Units(*found);
      // One entry per position: a character rescued twice is listed twice.
      result.Substitutions.push_back({Units(t), Units(*found)});
    }
  }
  return result;
}

std::u16string ApplyJapaneseForms(CharsetConverter& converter, const std::u16string& text,
                                  Charset charset, const VariantData* variants) {
  if (!variants) return text;
  std::u16string out;
  for (char32_t c : CodePoints(text)) {
    if (HasForm(converter, c, charset)) {
      // A form that does not convert is passed over for the next one; if none does, `c` stays as
      // it was.
      for (char32_t form : variants->JapaneseForms(c)) {
        if (HasForm(converter, form, charset)) {
          // The list was fetched for the old `c` before the loop began, so this changes only what
          // is written out. The new form is not looked up in its turn.
          c = form;
          break;
        }
      }
    }
    out += Units(c);
  }
  return out;
}

}  // namespace zuvikan
