/*
 * Runs BoxesHoldOwnText over a table of box contents, with and without a loaded roster row. Each
 * case differs from the first text or the loaded row in at most one box, or is empty throughout,
 * so a wrong answer points to one comparison.
 */
#include "core/roster_open.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

RosterRow Boxes(std::u16string family, std::u16string given, std::u16string biography) {
  RosterRow row;
  row.family = std::move(family);
  row.given = std::move(given);
  row.biography = std::move(biography);
  return row;
}

TEST(RosterOpenTest, AsksOnlyWhereABoxHoldsThePlayersOwnText) {
  // The closing line break is part of the first text: the comparison is exact, so boxes meant as
  // untouched must repeat it.
  const RosterRow initial = Boxes(u"织田", u"信长", u"这里写列传\r\n");
  const RosterRow loaded = Boxes(u"曹", u"操", u"字孟德");
  const struct {
    const char* what;
    RosterRow boxes;
    const RosterRow* loaded;
    bool asks;
  } cases[] = {
      {"the window's first text", initial, nullptr, false},
      {"empty boxes", Boxes(u"", u"", u""), nullptr, false},
      {"a family name typed", Boxes(u"上杉", u"信长", u"这里写列传\r\n"), nullptr, true},
      {"a biography typed", Boxes(u"织田", u"信长", u"尾张之主"), nullptr, true},
      {"the row a roster loaded", loaded, &loaded, false},
      {"that row with its given name edited", Boxes(u"曹", u"孟德", u"字孟德"), &loaded, true},
      {"the first text back while a roster is open", initial, &loaded, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoxesHoldOwnText(c.boxes, initial, c.loaded), c.asks) << c.what;
  }
}

}  // namespace
}  // namespace zuvikan
