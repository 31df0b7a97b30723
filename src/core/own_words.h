// The player's own words: "word=皇后:皇后" configuration values, checked and widened.
#pragma once

#include <functional>
#include <string>

#include "core/errors.h"
#include "core/phrase_mapping.h"

namespace zuvikan {

// `value` is everything after "word=", 8-bit in the ANSI code page; `widen` turns it into
// UTF-16. The text and what it becomes are separated by the first ":" (or "："), hold no blank
// or control character and are as long as each other, since the conversion writes unit for
// unit. Anything else raises "'%s' is not a valid word" with the whole value, widened.
TextPair ParseOwnWord(const std::string& value,
                      const std::function<std::u16string(const std::string&)>& widen);
// The same check of the value already widened, without the error: false, `word` then holding
// nothing to use, where ParseOwnWord raises OwnWordError(text).
bool TryParseOwnWord(const std::u16string& text, TextPair& word);
AppError OwnWordError(const std::u16string& text);

}  // namespace zuvikan
