// The one splitter: a text cut into tokens at a separator character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuvikan {

// The tokens as one reads them off the front one by one: an empty text has none, a trailing
// separator gives no further token, a leading or doubled one gives an empty token. Cut by
// position, so a long text costs its length once.
std::vector<std::string> SplitTokens(const std::string& text, char separator);

// The same tokens handed to `handler` one by one, as views into `text`: no copy is made.
template <typename Handler>
void ForEachToken(std::string_view text, char separator, Handler&& handler) {
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = text.find(separator, start);
    if (stop == std::string_view::npos) stop = text.size();
    handler(text.substr(start, stop - start));
    start = stop + 1;
  }
}

}  // namespace zuvikan
