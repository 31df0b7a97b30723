// Writing a control's text so that it is drawn once, after the text is in place.
#pragma once

#include <windows.h>

#include <string>

namespace zuvikan {

// Sets the control's text with its drawing held, then has it repainted once: its frame too
// only when its vertical scroll bar changed.
void SetTextDrawnOnce(HWND control, const std::wstring& text);

// A result box's new text. An unchanged box is not rewritten (each write costs the box a new
// layout) but left as a write would leave it: the caret at the start, scrolled home, nothing to
// undo, not modified.
void ShowResult(HWND box, const std::u16string& text);
// Adds text at the end of the control's, drawn once after it is in place.
void AppendTextDrawnOnce(HWND control, const std::wstring& text);
// The box as a write leaves it: the caret at the start, scrolled home, nothing to undo, not
// modified.
void LeaveAsWritten(HWND box);

}  // namespace zuvikan
