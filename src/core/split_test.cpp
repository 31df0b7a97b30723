// The splitter: empty, leading, doubled and trailing separators.
#include "core/split.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

TEST(SplitTokensTest, CutsAtEachSeparatorAsReadOffTheFront) {
  const struct {
    std::string text;
    char separator;
    std::vector<std::string> tokens;
  } cases[] = {
      {"ctrl+alt+num1", '+', {"ctrl", "alt", "num1"}},
      {"num1", '+', {"num1"}},
      {"", '+', {}},
      {"ctrl+", '+', {"ctrl"}},  // a trailing separator yields no further token
      {"+a", '+', {"", "a"}},    // a leading one yields an empty token
      {"ctrl++a", '+', {"ctrl", "", "a"}},
      {"+", '+', {""}},
      {"a;b c;;d", ';', {"a", "b c", "", "d"}},
      {"a+b", ';', {"a+b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitTokens(c.text, c.separator), c.tokens);
  }
}

}  // namespace
}  // namespace zuvikan
