// The main window's layout table.
#include "core/main_form_layout.h"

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

// Each row sits at its id's place, so LayoutOf() finds it by subtraction.
static_assert([] {
  for (size_t i = 0; i < kMainFormControlCount; ++i) {
    if (static_cast<size_t>(kMainFormControls[i].id) - static_cast<size_t>(ControlId::edText3) !=
        i) {
      return false;
    }
  }
  return true;
}());

const ControlSpec* FindControl(int id) {
  for (const ControlSpec& row : kMainFormControls) {
    if (static_cast<int>(row.id) == id) return &row;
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
