// A long result shown piece by piece.
#include "core/result_pieces.h"

#include <algorithm>

#include "core/utf.h"

namespace zuvikan {

bool ShowsInPieces(size_t units) { return units > 2 * kResultPieceUnits; }

std::u16string ConvertingCaption(int percent, const std::u16string& resting) {
  return U16("正在转换… ") + Utf8ToUtf16(std::to_string(percent)) + u"% - " + resting;
}

std::u16string ResultPieces::Next(bool rest) {
  size_t end = rest ? text_.size() : std::min(text_.size(), shown_ + kResultPieceUnits);
  if (end < text_.size()) {
    const char16_t last = text_[end - 1];
    const char16_t next = text_[end];
    // The box would take half a character or half a line break as a character of its own.
    if ((last >= 0xD800 && last <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) ||
        (last == u'\r' && next == u'\n')) {
      ++end;
    }
  }
  std::u16string piece = text_.substr(shown_, end - shown_);
  shown_ = end;
  return piece;
}

int ResultPieces::Percent() const {
  return text_.empty() ? 100 : static_cast<int>(shown_ * 100 / text_.size());
}

}  // namespace zuvikan
