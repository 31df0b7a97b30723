// The roster window: every row of the open roster in a report list, and the export button.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "core/result_display.h"

namespace zuvikan {

// What the list shows of one row.
struct RosterListItem {
  // number, family, given, reading 1, reading 2, biography, typed, note
  std::u16string cells[8];
  TColor color = clWindowText;
};

// What the window asks of the form that owns it.
struct RosterWindowCallbacks {
  std::function<RosterListItem(size_t index)> item;  // converts on demand
  std::function<void(size_t index)> choose;          // double click or Enter
  std::function<void()> export_results;
  std::function<void()> closing;  // the player closed the window: the roster closes
};

class RosterWindow {
 public:
  RosterWindow(HINSTANCE instance, HWND owner, HFONT font, RosterWindowCallbacks callbacks);
  ~RosterWindow();
  RosterWindow(const RosterWindow&) = delete;
  RosterWindow& operator=(const RosterWindow&) = delete;

  HWND handle() const { return handle_; }
  // A fresh list of `count` rows; nothing is converted until it shows.
  void Reset(size_t count);
  // Selects the row (-1: none) and sets the caption, without taking the focus from anyone.
  void ShowCurrent(long index, const std::u16string& caption);
  void SetCaption(const std::u16string& caption);
  // The row's cells changed (it was loaded or typed).
  void Redraw(size_t index);
  // Every row's cells changed (the options they are converted with).
  void RedrawAll();
  // Its keys: Tab between the list and the button, Enter on the button clicks it. True when
  // the message was one of them.
  bool PreTranslateMessage(const MSG& msg);
  // Shown beside the owner, not activated.
  void ShowBesideOwner();

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleNotify(NMHDR* header);
  void Layout();

  RosterWindowCallbacks callbacks_;
  HWND owner_ = nullptr;
  HWND handle_ = nullptr;
  HWND list_ = nullptr;
  HWND export_button_ = nullptr;
  // The row whose cells were converted last, so the columns of one row convert it once.
  long cached_index_ = -1;
  long shown_index_ = -1;  // the row ShowCurrent marked last
  RosterListItem cached_item_;
};

}  // namespace zuvikan
