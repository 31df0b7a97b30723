// The player's own words: one configuration value checked and split into text and result.
#include "core/own_words.h"

#include "core/errors.h"
#include "core/own_readings.h"

namespace zuvikan {

bool TryParseOwnWord(const std::u16string& text, TextPair& word) {
  // SplitOwnEntry checks only the left side for blanks and control characters, so the loop below
  // checks the right. It cuts at the first colon, so ab:c:d fails on length, 2 units against 3.
  bool valid = SplitOwnEntry(text, word.From, word.To) && word.From.size() == word.To.size();
  for (size_t i = 0; valid && i < word.To.size(); ++i) valid = word.To[i] > 0x20;
  return valid;
}

AppError OwnWordError(const std::u16string& text) {
  return AppError::Wide(u"'" + text + u"' is not a valid word");
}

TextPair ParseOwnWord(const std::string& value,
                      const std::function<std::u16string(const std::string&)>& widen) {
  // An empty value is not passed to `widen`; it fails in the split instead.
  const std::u16string text = value.empty() ? std::u16string() : widen(value);
  TextPair word;
  if (!TryParseOwnWord(text, word)) throw OwnWordError(text);
  return word;
}

}  // namespace zuvikan
