// The main window's layout table.
#include "core/main_form_layout.h"

#include <cstring>

#include "core/utf.h"

namespace zuvikan {

const FormSpec kMainFormSpec = {"Zuvikan (The 4th edition, 2007-09-28)", 693, 414, "宋体", -12};

const char* const kHelpLines[] = {
    "1，先输入要转换的文字，",
    "",
    "2，然后按“转换”，转换的结果中如果出",
    "现?字符，表示有些字转不了，请重新输入",
    "文字",
    "",
    "3，alt-tab到游戏，",
    "",
    "4，点中需要输入的框",
    "",
    "5，再按下热键",
    "  Ctrl + Alt + NumPad1  输入日文汉字1",
    "  Ctrl + Alt + NumPad2  输入日文汉字2",
    "  Ctrl + Alt + NumPad3  输入注音1",
    "  Ctrl + Alt + NumPad4  输入注音2",
    "  Ctrl + Alt + NumPad5  输入日文汉字3",
    "",
    "此过程可以一次完成一个武将姓名,注音,",
    "列传的输入",
    "",
    "注：NumPad 1表示小键盘上的 1，NumPad ",
    "2表示小键盘上的 2， 依此类推。",
    "注意，NumLock灯要亮",
};
const size_t kHelpLineCount = sizeof(kHelpLines) / sizeof(kHelpLines[0]);

// A null text for memDesc: its text is built from kHelpLines.
const ControlSpec kMainFormControls[] = {
    {"edText3", ControlKind::kMemo, 79, 63, 277, 89, "这里写列传\r\n", 2, 101},
    {"memTranslated3", ControlKind::kMemo, 79, 296, 277, 89, "", 11, 102},
    {"edText1", ControlKind::kEdit, 79, 24, 105, 20, "织田", 0, 103},
    {"edText2", ControlKind::kEdit, 243, 24, 113, 20, "信长", 1, 104},
    {"btnTranslate", ControlKind::kButton, 10, 179, 75, 25, "转换↓", 3, 105},
    {"Bevel1", ControlKind::kBevelLeftLine, 407, 11, 8, 389, "", -1, 106},
    {"Bevel2", ControlKind::kBevelFrame, 10, 11, 372, 154, "", -1, 107},
    {"Bevel3", ControlKind::kBevelFrame, 10, 220, 372, 180, "", -1, 108},
    {"Label1", ControlKind::kLabel, 31, 29, 42, 12, "文字1：", -1, 109},
    {"Label2", ControlKind::kLabel, 31, 237, 42, 12, "汉字1：", -1, 110},
    {"Label3", ControlKind::kLabel, 434, 17, 36, 12, "说明：", -1, 111},
    {"Label4", ControlKind::kLabel, 31, 269, 42, 12, "注音1：", -1, 112},
    {"Label5", ControlKind::kLabel, 199, 29, 42, 12, "文字2：", -1, 113},
    {"Label6", ControlKind::kLabel, 199, 237, 42, 12, "汉字2：", -1, 114},
    {"Label7", ControlKind::kLabel, 199, 269, 42, 12, "注音2：", -1, 115},
    {"Label8", ControlKind::kLabel, 31, 63, 36, 12, "文字3:", -1, 116},
    {"Label9", ControlKind::kLabel, 31, 299, 42, 12, "汉字3：", -1, 117},
    {"memDesc", ControlKind::kMemo, 434, 35, 248, 294, nullptr, 12, 118},
    {"edTranslated1", ControlKind::kEdit, 79, 234, 105, 20, "", 7, 119},
    {"edTranslated2", ControlKind::kEdit, 243, 234, 113, 20, "", 8, 120},
    {"edKata1", ControlKind::kEdit, 79, 264, 105, 20, "", 9, 121},
    {"edKata2", ControlKind::kEdit, 243, 264, 113, 20, "", 10, 122},
    {"rbKata", ControlKind::kRadioButton, 199, 183, 68, 17, "片假名", 5, 123},
    {"rbHira", ControlKind::kRadioButton, 109, 183, 75, 17, "平假名", 4, 124},
    {"btnSwitchForeWnd", ControlKind::kButton, 434, 360, 251, 25, "输入器<->游戏切换 (%s)", 13,
     125},
    {"cbRandomHira", ControlKind::kCheckBox, 288, 184, 97, 17, "随机注音", 6, 126},
};
const size_t kMainFormControlCount = sizeof(kMainFormControls) / sizeof(kMainFormControls[0]);

const ControlSpec* FindControl(const std::string& name) {
  for (size_t i = 0; i < kMainFormControlCount; ++i) {
    if (name == kMainFormControls[i].name) return &kMainFormControls[i];
  }
  return nullptr;
}

std::u16string DesignText(const ControlSpec& control) {
  if (control.text_utf8 != nullptr) return Utf8ToUtf16(control.text_utf8);
  std::u16string text;
  for (size_t i = 0; i < kHelpLineCount; ++i) text += Utf8ToUtf16(kHelpLines[i]) + u"\r\n";
  return text;
}

}  // namespace zuvikan
