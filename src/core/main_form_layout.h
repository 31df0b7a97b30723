// The main window's layout as one table: read by the code that creates the controls and by
// the test that checks the running window.
#pragma once

#include <cstddef>
#include <string>

namespace zuvikan {

enum class ControlKind {
  kEdit,
  kMemo,
  kButton,
  kLabel,
  kRadioButton,
  kCheckBox,
  kBevelFrame,
  kBevelLeftLine
};

struct ControlSpec {
  const char* name;
  ControlKind kind;
  int left, top, width, height;
  const char* text_utf8;  // design text; memo lines are joined by CR LF, each line ending in one
  int tab_order;          // -1: not a tab stop
  int id;                 // control identifier, unique, also used as WM_COMMAND id
};

struct FormSpec {
  const char* caption;
  int client_width, client_height;
  const char* font_name_utf8;
  int font_height;
};

extern const FormSpec kMainFormSpec;
// In the order in which the form declares its controls.
extern const ControlSpec kMainFormControls[];
extern const size_t kMainFormControlCount;

const ControlSpec* FindControl(const std::string& name);
// The control's design text in UTF-16.
std::u16string DesignText(const ControlSpec& control);
// The help memo's lines, exactly as shown.
extern const char* const kHelpLines[];
extern const size_t kHelpLineCount;

}  // namespace zuvikan
