// The code page conversions of the system: UTF-16 to and from an 8-bit code page.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

// Both raise the operating-system error when the system call returns 0, which includes an
// empty input (code 87): they are no identity on the empty text.
std::string WideToCodePage(UINT code_page, const std::u16string& text);
std::u16string CodePageToWide(UINT code_page, const std::string& bytes);
// Code page 932.
std::string WideToSJIS(const std::u16string& text);
std::u16string SJISToWide(const std::string& bytes);

}  // namespace zuvikan
