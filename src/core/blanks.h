// The blanks a player leaves around a name or a spreadsheet cell.
#pragma once

#include <string>

namespace zuvikan {

// Space, tab, the line breaks and the full-width space.
bool IsBlank(char16_t c);
// The text without the blanks at either end.
std::u16string TrimBlanks(const std::u16string& text);

}  // namespace zuvikan
