// A Chinese word beside the configuration reader's own (English) messages, for the player who
// reads no English: what the line must look like.
#pragma once

#include <string>

namespace zuvikan {

// The hint for a message of the reader ("（这里只能写 true 或 false。）"); empty for a message it
// does not know.
std::u16string ConfigErrorHint(const std::u16string& message);

}  // namespace zuvikan
