// The name reader's data as the build embeds it (tools/embed_sections.py): the text of
// name_readings.txt and the bounds of its sections.
#pragma once

#include "builtin/sectioned_text.h"

namespace zuvikan {

extern const unsigned char kNameReadings[];
extern const unsigned long kNameReadingsSize;
extern const TextSection kNameReadingsSections[];
extern const unsigned long kNameReadingsSectionCount;

}  // namespace zuvikan
