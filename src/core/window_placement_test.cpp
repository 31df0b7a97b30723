#include "core/window_placement.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

// The main window as it opens centred on a 1280 × 800 screen whose taskbar takes 40 pixels.
const Rect kWork = {0, 0, 1280, 760};
const Rect kOwner = {290, 170, 990, 620};
const Size kLeast = {300, 150};

Rect At(int left, int top, Size size) { return {left, top, left + size.width, top + size.height}; }

TEST(WindowPlacementTest, BesideTheOwnerClearOfItWhereTheScreenHasRoom) {
  const struct {
    const char* where;
    Rect owner;
    Size wanted;
    Rect expected;
  } cases[] = {
      {"below, where it fits", kOwner, {700, 130}, At(290, 620, {700, 130})},
      {"above, where below is too short", kOwner, {700, 160}, At(290, 10, {700, 160})},
      {"right, where neither above nor below fits", kOwner, {280, 400}, At(990, 170, {280, 400})},
      {"left, by an owner at the right edge",
       {580, 170, 1280, 620},
       {500, 400},
       At(80, 170, {500, 400})},
      {"lined up as far as the screen allows",
       {700, 100, 1200, 400},
       {700, 300},
       At(580, 400, {700, 300})},
      {"made smaller on the side that leaves it largest",
       kOwner,
       {720, 400},
       At(290, 0, {720, 170})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceBeside(c.owner, c.wanted, kLeast, kWork), c.expected) << c.where;
  }
}

TEST(WindowPlacementTest, TooLargeForAnySideItCoversTheOwnerLeastAndStaysOnTheScreen) {
  const Rect tall = {290, 100, 990, 700};  // leaves 100 above, 60 below, 290 at either side
  EXPECT_EQ(PlaceBeside(tall, {600, 500}, {300, 150}, kWork), At(680, 100, {600, 500}))
      << "at the right it covers 310 × 500, below 600 × 440";
  // With no side at least `least`, one larger than the screen keeps its top left corner on it.
  EXPECT_EQ(PlaceBeside(tall, {1400, 900}, kLeast, kWork), At(0, 0, {1400, 900}));
}

}  // namespace
}  // namespace zuvikan
