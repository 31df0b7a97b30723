// Writing a control's text so that it is drawn once, after the text is in place.
#include "win32/text_write.h"

#include <algorithm>
#include <iterator>

#include "win32/wide.h"

namespace zuvikan {

namespace {

// Holds a control's drawing while it exists. A memo updates its scroll bar up to four times in
// one WM_SETTEXT (scrolled to the caret at the end of the new text, then home again), and each
// update draws the bar at once where the window is visible; under Wine a themed bar takes about
// 10 ms a time. Windows' WM_SETREDRAW clears WS_VISIBLE for this; Wine's leaves it set and the
// bar is drawn all the same, so the bit is cleared here, which holds the drawing on both.
class DrawingHeld {
 public:
  explicit DrawingHeld(HWND control)
      : control_(control), style_(GetWindowLongPtrW(control, GWL_STYLE)) {
    if ((style_ & WS_VISIBLE) != 0) SetWindowLongPtrW(control_, GWL_STYLE, style_ & ~WS_VISIBLE);
  }
  ~DrawingHeld() {
    if ((style_ & WS_VISIBLE) != 0) {
      SetWindowLongPtrW(control_, GWL_STYLE, GetWindowLongPtrW(control_, GWL_STYLE) | WS_VISIBLE);
    }
  }
  DrawingHeld(const DrawingHeld&) = delete;
  DrawingHeld& operator=(const DrawingHeld&) = delete;

 private:
  HWND control_;
  LONG_PTR style_;
};

// What the vertical scroll bar shows: its place, thumb and states (all zero without one).
struct ScrollBarLook {
  SCROLLBARINFO info = {};
  explicit ScrollBarLook(HWND control) {
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(control, OBJID_VSCROLL, &info)) info = {};
  }
  bool operator==(const ScrollBarLook& other) const {
    return EqualRect(&info.rcScrollBar, &other.info.rcScrollBar) &&
           info.xyThumbTop == other.info.xyThumbTop &&
           info.xyThumbBottom == other.info.xyThumbBottom &&
           std::equal(std::begin(info.rgstate), std::end(info.rgstate),
                      std::begin(other.info.rgstate));
  }
};

// Runs `write` with the control's drawing held, then repaints what it changed. A control
// without a vertical scroll bar draws nothing early, and is written as it is: holding and
// repainting it would cost more than they save.
template <typename Write>
void WriteDrawnOnce(HWND control, Write write) {
  if ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VSCROLL) == 0) {
    write();
    return;
  }
  const ScrollBarLook before(control);
  {
    DrawingHeld held(control);
    write();
  }
  UINT repaint = RDW_INVALIDATE | RDW_ERASE;
  if (!(ScrollBarLook(control) == before)) repaint |= RDW_FRAME;
  RedrawWindow(control, nullptr, nullptr, repaint);
}

}  // namespace

void SetTextDrawnOnce(HWND control, const std::wstring& text) {
  WriteDrawnOnce(control, [&] { SetWindowTextW(control, text.c_str()); });
}

void ShowResult(HWND box, const std::u16string& text) {
  const std::wstring wide = ToW(text);
  const int length = GetWindowTextLengthW(box);
  std::wstring current(static_cast<size_t>(length) + 1, L'\0');
  current.resize(static_cast<size_t>(GetWindowTextW(box, &current[0], length + 1)));
  if (current != wide) {
    SetTextDrawnOnce(box, wide);
    return;
  }
  LeaveAsWritten(box);
}

void AppendTextDrawnOnce(HWND control, const std::wstring& text) {
  WriteDrawnOnce(control, [&] {
    const int end = GetWindowTextLengthW(control);
    SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
    SendMessageW(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  });
}

void LeaveAsWritten(HWND box) {
  auto as_written = [box] {
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(box, EM_SETMODIFY, FALSE, 0);
  };
  // Only a box scrolled away from its start moves, and has anything to redraw.
  if (SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0) != 0) {
    WriteDrawnOnce(box, as_written);
  } else {
    as_written();
  }
}

}  // namespace zuvikan
