// A result too long to show at once goes into its box piece by piece, the window answering its
// messages between two pieces, with the share shown so far in the caption.
#pragma once

#include <cstddef>
#include <string>

namespace zuvikan {

// About a tenth of a second of the result memo's layout under Wine (4.2 s for 40,000 units).
constexpr size_t kResultPieceUnits = 1000;

// Whether a text of this many UTF-16 units is shown in pieces: one that takes the box more
// than a moment.
bool ShowsInPieces(size_t units);

// The caption while a long text converts and shows: "正在转换… 45% - " and the resting one.
std::u16string ConvertingCaption(int percent, const std::u16string& resting);

// The pieces of one text, in order; a piece never ends between the two units of a surrogate
// pair or between CR and LF.
class ResultPieces {
 public:
  explicit ResultPieces(std::u16string text) : text_(std::move(text)) {}
  bool Done() const { return shown_ == text_.size(); }
  // The next piece; all that is left with `rest`.
  std::u16string Next(bool rest = false);
  // The share shown so far, 0 to 100.
  int Percent() const;

 private:
  std::u16string text_;
  size_t shown_ = 0;
};

}  // namespace zuvikan
