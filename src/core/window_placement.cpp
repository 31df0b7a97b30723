// Where a window opens beside another.
#include "core/window_placement.h"

#include <algorithm>

namespace zuvikan {

namespace {

// `start` moved so that [start, start + size) lies inside [low, high), the low end first
// where it cannot.
int Clamp(int start, int size, int low, int high) {
  return std::max(low, std::min(start, high - size));
}

long long Area(int width, int height) { return static_cast<long long>(width) * height; }

long long Overlap(const Rect& a, const Rect& b) {
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > 0 && down > 0 ? Area(across, down) : 0;
}

// A window of `size` inside `room`, lined up with the owner's left or top edge.
Rect LinedUp(const Rect& owner, Size size, const Rect& room) {
  const int left = Clamp(owner.left, size.width, room.left, room.right);
  const int top = Clamp(owner.top, size.height, room.top, room.bottom);
  return {left, top, left + size.width, top + size.height};
}

}  // namespace

Rect PlaceBeside(const Rect& owner, Size wanted, Size least, const Rect& work) {
  // The free strip on each side of the owner, in the order the window tries them.
  const Rect rooms[] = {
      {work.left, std::max(owner.bottom, work.top), work.right, work.bottom},  // below
      {work.left, work.top, work.right, std::min(owner.top, work.bottom)},     // above
      {std::max(owner.right, work.left), work.top, work.right, work.bottom},   // right
      {work.left, work.top, std::min(owner.left, work.right), work.bottom},    // left
  };
  for (const Rect& room : rooms) {
    if (room.width() >= wanted.width && room.height() >= wanted.height) {
      return LinedUp(owner, wanted, room);
    }
  }
  const Rect* roomiest = nullptr;
  Size smaller;
  for (const Rect& room : rooms) {
    const Size fits = {std::min(wanted.width, room.width()),
                       std::min(wanted.height, room.height())};
    if (fits.width < least.width || fits.height < least.height) continue;
    if (roomiest == nullptr ||
        Area(fits.width, fits.height) > Area(smaller.width, smaller.height)) {
      roomiest = &room;
      smaller = fits;
    }
  }
  if (roomiest != nullptr) return LinedUp(owner, smaller, *roomiest);
  // Too large for any side: on the screen at its size, over as little of the owner as it can.
  struct Corner {
    int left, top;
  };
  const Corner starts[] = {
      {owner.left, owner.bottom},               // below
      {owner.left, owner.top - wanted.height},  // above
      {owner.right, owner.top},                 // right
      {owner.left - wanted.width, owner.top},   // left
  };
  Rect best;
  long long covered_least = -1;
  for (const Corner& start : starts) {
    const int left = Clamp(start.left, wanted.width, work.left, work.right);
    const int top = Clamp(start.top, wanted.height, work.top, work.bottom);
    const Rect place = {left, top, left + wanted.width, top + wanted.height};
    const long long covered = Overlap(owner, place);
    if (covered_least < 0 || covered < covered_least) {
      covered_least = covered;
      best = place;
    }
  }
  return best;
}

}  // namespace zuvikan
