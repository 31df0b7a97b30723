// The one splitter.
#include "core/split.h"

namespace zuvikan {

std::vector<std::string> SplitTokens(const std::string& text, char separator) {
  std::vector<std::string> tokens;
  ForEachToken(text, separator, [&tokens](std::string_view token) { tokens.emplace_back(token); });
  return tokens;
}

}  // namespace zuvikan
