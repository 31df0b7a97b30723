// Other generals' names in a biography: each whole name (family and given) that the names
// dictionary attests as one person, with the text the name boxes would convert it to.
#pragma once

#include <string>
#include <vector>

#include "core/phrase_mapping.h"
#include "core/text_services.h"
#include "core/variant_rescue.h"

namespace zuvikan {

// Whether the options look for other generals' names in a text of this part: phrases on, the
// names dictionary at hand, a biography.
bool UsesPersonNames(const TranslateOptions& options, NamePart part);

// The persons' names in `text`, left to right, each the longest one starting where it starts:
// a typed family name and given name whose characters, in some of their forms, the dictionary
// holds as one person. Each comes with the family and given names converted as the boxes would
// convert them, each knowing the other; a name that does not convert unit for unit is left out.
// A search starts only at a character whose forms start a person's name in the dictionary.
std::vector<TextPair> PersonNamesIn(TextServices& services, CharsetConverter& converter,
                                    const std::u16string& text, const TranslateOptions& options);

}  // namespace zuvikan
