// The main window's layout as one table: read by the code that creates the controls and by
// the test that checks the running window.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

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

// The main window's controls, named as the form designer named them; the value is the control
// identifier, also the WM_COMMAND id. In the order in which the form declares them.
enum class ControlId : int {
  edText3 = 101,
  memTranslated3,
  edText1,
  edText2,
  btnTranslate,
  Bevel1,
  Bevel2,
  Bevel3,
  Label1,
  Label2,
  Label3,
  Label4,
  Label5,
  Label6,
  Label7,
  Label8,
  Label9,
  memDesc,
  edTranslated1,
  edTranslated2,
  edKata1,
  edKata2,
  rbKata,
  rbHira,
  btnSwitchForeWnd,
  cbRandomHira,
};

// Style beyond what the kind gives.
enum ControlStyleFlags : unsigned {
  kNoExtraStyle = 0,
  // Joins the group of the control before it, and is a tab stop only while checked (rbKata;
  // rbHira is checked by design).
  kJoinsGroup = 1,
  // A memo that leaves Enter to the form, which moves on to the next control (edText3).
  kLeavesEnter = 2,
};

// What the form does when the control sends its notification.
enum class ControlCommand {
  kNone,
  kTranslate,      // clicked: the convert command
  kSwitchWindows,  // clicked: between the tool and the game
  kResultEdited,   // changed: a result box's colour goes back to normal
  kKanaChoice,     // clicked: an open roster's list shows its readings in the new kana
};

struct ControlSpec {
  ControlId id;
  const char* name;  // the enumerator's own spelling
  ControlKind kind;
  int left, top, width, height;
  const char* text_utf8;  // design text; memo lines are joined by CR LF, each line ending in one
  int tab_order;          // -1: not a tab stop
  unsigned style;         // ControlStyleFlags
  ControlCommand command;
};

struct FormSpec {
  const char* caption;
  int client_width, client_height;
  const char* font_name_utf8;
  int font_height;
};

extern const FormSpec kMainFormSpec;

#define ZUVIKAN_CONTROL(name) ControlId::name, #name
// A null text for memDesc: its text is built from kHelpLines.
inline constexpr ControlSpec kMainFormControls[] = {
    {ZUVIKAN_CONTROL(edText3), ControlKind::kMemo, 79, 63, 277, 89, "这里写列传\r\n", 2,
     kLeavesEnter, ControlCommand::kNone},
    {ZUVIKAN_CONTROL(memTranslated3), ControlKind::kMemo, 79, 296, 277, 89, "", 11, kNoExtraStyle,
     ControlCommand::kResultEdited},
    {ZUVIKAN_CONTROL(edText1), ControlKind::kEdit, 79, 24, 105, 20, "织田", 0, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(edText2), ControlKind::kEdit, 243, 24, 113, 20, "信长", 1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(btnTranslate), ControlKind::kButton, 10, 179, 75, 25, "转换↓", 3,
     kNoExtraStyle, ControlCommand::kTranslate},
    {ZUVIKAN_CONTROL(Bevel1), ControlKind::kBevelLeftLine, 407, 11, 8, 389, "", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Bevel2), ControlKind::kBevelFrame, 10, 11, 372, 154, "", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Bevel3), ControlKind::kBevelFrame, 10, 220, 372, 180, "", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label1), ControlKind::kLabel, 31, 29, 42, 12, "文字1：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label2), ControlKind::kLabel, 31, 237, 42, 12, "汉字1：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label3), ControlKind::kLabel, 434, 17, 36, 12, "说明：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label4), ControlKind::kLabel, 31, 269, 42, 12, "注音1：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label5), ControlKind::kLabel, 199, 29, 42, 12, "文字2：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label6), ControlKind::kLabel, 199, 237, 42, 12, "汉字2：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label7), ControlKind::kLabel, 199, 269, 42, 12, "注音2：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label8), ControlKind::kLabel, 31, 63, 36, 12, "文字3:", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(Label9), ControlKind::kLabel, 31, 299, 42, 12, "汉字3：", -1, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(memDesc), ControlKind::kMemo, 434, 35, 248, 294, nullptr, 12, kNoExtraStyle,
     ControlCommand::kNone},
    {ZUVIKAN_CONTROL(edTranslated1), ControlKind::kEdit, 79, 234, 105, 20, "", 7, kNoExtraStyle,
     ControlCommand::kResultEdited},
    {ZUVIKAN_CONTROL(edTranslated2), ControlKind::kEdit, 243, 234, 113, 20, "", 8, kNoExtraStyle,
     ControlCommand::kResultEdited},
    {ZUVIKAN_CONTROL(edKata1), ControlKind::kEdit, 79, 264, 105, 20, "", 9, kNoExtraStyle,
     ControlCommand::kResultEdited},
    {ZUVIKAN_CONTROL(edKata2), ControlKind::kEdit, 243, 264, 113, 20, "", 10, kNoExtraStyle,
     ControlCommand::kResultEdited},
    {ZUVIKAN_CONTROL(rbKata), ControlKind::kRadioButton, 199, 183, 68, 17, "片假名", 5, kJoinsGroup,
     ControlCommand::kKanaChoice},
    {ZUVIKAN_CONTROL(rbHira), ControlKind::kRadioButton, 109, 183, 75, 17, "平假名", 4,
     kNoExtraStyle, ControlCommand::kKanaChoice},
    {ZUVIKAN_CONTROL(btnSwitchForeWnd), ControlKind::kButton, 434, 360, 251, 25,
     "输入器<->游戏切换 (%s)", 13, kNoExtraStyle, ControlCommand::kSwitchWindows},
    {ZUVIKAN_CONTROL(cbRandomHira), ControlKind::kCheckBox, 288, 184, 97, 17, "随机注音", 6,
     kNoExtraStyle, ControlCommand::kKanaChoice},
};
#undef ZUVIKAN_CONTROL
inline constexpr size_t kMainFormControlCount = std::size(kMainFormControls);

// The row of a control; every id has one, in id order.
constexpr const ControlSpec& LayoutOf(ControlId id) {
  return kMainFormControls[static_cast<int>(id) - static_cast<int>(ControlId::edText3)];
}
// The row whose identifier is `id`, or null for an identifier of no control.
const ControlSpec* FindControl(int id);
// The id of a control by its name, when the program compiles: a misspelt name does not.
consteval ControlId ControlIdOf(std::string_view name) {
  for (const ControlSpec& row : kMainFormControls) {
    if (name == row.name) return row.id;
  }
  throw "no control of that name";
}

// The system's window class of each kind: Unicode edits, buttons and statics.
constexpr const char16_t* WindowClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEdit:
    case ControlKind::kMemo:
      return u"EDIT";
    case ControlKind::kButton:
    case ControlKind::kRadioButton:
    case ControlKind::kCheckBox:
      return u"BUTTON";
    default:
      return u"STATIC";
  }
}

// The control's design text in UTF-16.
std::u16string DesignText(const ControlSpec& control);
// The help memo's lines, exactly as shown.
extern const char* const kHelpLines[];
extern const size_t kHelpLineCount;

}  // namespace zuvikan
