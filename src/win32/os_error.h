// Errors of system calls and COM statuses, worded as the user is to see them.
#pragma once

#include <windows.h>

#include <string>

#include "core/errors.h"

namespace zuvikan {

// The system's text for an error code or status, trailing blanks and full stops removed;
// empty when the system has none.
std::u16string SysErrorMessage(DWORD code);
// "System Error.  Code: %d." and the system's text on the next line (or "A call to an OS
// function failed" for code 0).
std::u16string OSErrorMessage(DWORD code);
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseOSError(DWORD code);
AppError OleError(HRESULT status);
// Raises OleError for a negative status.
void OleCheck(HRESULT status);
// 8-bit text in the ANSI code page widened to UTF-16 (never throws).
std::u16string AnsiToWide(const std::string& text);
std::string WideToAnsi(const std::u16string& text);
// The message of any error as the user is to see it.
std::u16string ErrorText(const AppError& error);

}  // namespace zuvikan
