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
// a typed family name and given name whose characters, in their traditional (`traditional`,
// the text's character mapping) or typed forms or those forms' Japanese forms, the dictionary
// holds as one person; a search goes on only while the dictionary holds a person's name so
// begun. Each comes with the family and given names converted as the boxes would convert
// them, each knowing the other, once each; a name that does not convert unit for unit is left
// out.
std::vector<TextPair> PersonNamesIn(TextServices& services, const std::u16string& text,
                                    const std::u16string& traditional,
                                    const TranslateOptions& options);

}  // namespace zuvikan
