// The one splitter.
#include "core/split.h"

namespace zuvikan {

std::vector<std::string> SplitTokens(const std::string& text, char separator) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = text.find(separator, start);
    if (stop == std::string::npos) stop = text.size();
    tokens.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return tokens;
}

}  // namespace zuvikan
