// How the convert command shows its results: colours and the memo's trailing line break.
#pragma once

#include <cstdint>
#include <string>

namespace zuvikan {

// TColor values: clRed is plain red; clWindowText stands for the system's window-text colour.
using TColor = uint32_t;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clWindowText = 0xFF000008;

TColor StateColor(bool has_unmapped);
// The text less one trailing CR LF; any other ending is left alone.
std::u16string TrimLineBreak(const std::u16string& text);

}  // namespace zuvikan
