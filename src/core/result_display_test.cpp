// The memo's trailing line break and the result colours.
#include "core/result_display.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

TEST(TrimLineBreakTest, RemovesExactlyOneTrailingCrLf) {
  const struct {
    std::u16string input, expected;
  } cases[] = {
      {u"", u""},           {u"\r", u"\r"},                // a single character is left alone
      {u"a", u"a"},         {u"\r\n", u""},                // a biography that is only a line break
      {u"abc\r\n", u"abc"}, {u"abc\r\n\r\n", u"abc\r\n"},  // only the last line break goes
      {u"abc\n", u"abc\n"},                                // LF alone is no line break here
      {u"abc\r", u"abc\r"}, {u"ab\rc", u"ab\rc"},
      {u"\n\r", u"\n\r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimLineBreak(c.input), c.expected);
  }
}

TEST(StateColorTest, RedOnlyWhileTheMarkerRemains) {
  EXPECT_EQ(StateColor(true), 0x000000FFu);
  EXPECT_EQ(StateColor(false), 0xFF000008u);
}

}  // namespace
}  // namespace zuvikan
