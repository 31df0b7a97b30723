// Phrase-aware steps of the kanji conversion: the player's words, the general's own names and
// the phrase tables written into the text before and after its characters map.
#pragma once

#include <string>
#include <vector>

#include "core/text_services.h"
#include "core/variant_rescue.h"

namespace zuvikan {

// A character that a phrase, a word or a name wrote otherwise than its character alone would
// have: "后→後 kept as 后 in 皇后".
struct TPhraseChoice {
  std::u16string From;      // the character as typed
  std::u16string CharForm;  // what the character alone would have become
  std::u16string Chosen;    // what the result holds
  std::u16string Phrase;    // the phrase, word or name as typed
  bool operator==(const TPhraseChoice& other) const {
    return From == other.From && CharForm == other.CharForm && Chosen == other.Chosen &&
           Phrase == other.Phrase;
  }
};

// Whether the options change how this text maps at all.
bool UsesPhrases(const TranslateOptions& options, NamePart part);
// Whether one of the player's words stands in the text: the word then beats the names
// dictionary.
bool HoldsWord(const std::u16string& text, const TranslateOptions& options);

// The two attempts' texts with the words, the own names and the phrases written in: the
// character mapping (one MapToTraditional call) with the spans over it. A phrase's character
// without a form under the charset keeps the character mapping's form. Words and names are
// written into the text as typed as well; phrases are not.
struct PhraseMapped {
  std::u16string Traditional;
  std::u16string Typed;
  std::u16string Characters;  // the character mapping alone
  std::vector<PhraseSpan> Spans;
};
PhraseMapped MapPhrases(TextServices& services, CharsetConverter& converter,
                        const std::u16string& source, NamePart part,
                        const TranslateOptions& options);

// The Japanese forms of `text` (as long as the source) outside the words and names, the
// Japanese phrases first where the options ask for them; their spans are added to `spans`.
std::u16string JapaneseFormsWithPhrases(CharsetConverter& converter, const std::u16string& text,
                                        std::vector<PhraseSpan>& spans,
                                        const TranslateOptions& options);

// Each character of a span whose result differs from its character's own, once each, in text
// order; none when `result` does not line up with `source`.
std::vector<TPhraseChoice> PhraseChoicesOf(CharsetConverter& converter,
                                           const std::u16string& source, const PhraseMapped& mapped,
                                           const std::vector<PhraseSpan>& spans,
                                           const std::u16string& result,
                                           const TranslateOptions& options);

// The boxes' names for the biography's conversion, where phrases are on: each part and the
// whole name, as typed (without the blanks around them) and as the boxes show them.
void GiveOwnNames(TranslateOptions& options, const std::u16string& typed_family,
                  const std::u16string& family, const std::u16string& typed_given,
                  const std::u16string& given);

}  // namespace zuvikan
