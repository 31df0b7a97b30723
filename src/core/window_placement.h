// Where a window opens beside another: clear of it where the screen has room, on the screen
// always.
#pragma once

namespace zuvikan {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Size {
  int width = 0, height = 0;
};

// The place of a window that would be `wanted` in size, beside `owner` and inside `work` (the
// screen less the taskbar): below the owner, else above, right or left, lined up with the
// owner's edge as far as `work` allows. Where it fits clear of the owner on no side, it is made
// smaller, down to `least`, on the side that leaves it largest. Where even that does not fit,
// it keeps its size and covers as little of the owner as it can.
Rect PlaceBeside(const Rect& owner, Size wanted, Size least, const Rect& work);

}  // namespace zuvikan
