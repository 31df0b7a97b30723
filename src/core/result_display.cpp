// Colours and line-break trimming of the convert command.
#include "core/result_display.h"

namespace zuvikan {

TColor StateColor(bool has_unmapped) { return has_unmapped ? clRed : clWindowText; }

std::u16string TrimLineBreak(const std::u16string& text) {
  if (text.size() >= 2 && text[text.size() - 2] == u'\r' && text.back() == u'\n') {
    return text.substr(0, text.size() - 2);
  }
  return text;
}

}  // namespace zuvikan
