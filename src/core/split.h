// The one splitter: a text cut into tokens at a separator character.
#pragma once

#include <string>
#include <vector>

namespace zuvikan {

// The tokens as one reads them off the front one by one: an empty text has none, a trailing
// separator gives no further token, a leading or doubled one gives an empty token. Cut by
// position, so a long text costs its length once.
std::vector<std::string> SplitTokens(const std::string& text, char separator);

}  // namespace zuvikan
