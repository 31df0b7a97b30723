// TypingCheck.exe as a player uses it: started as the game is, at a Japanese system's code page,
// its field typed into by a real hot key of the real tool, its boxes read across processes.
#include <gtest/gtest.h>

#include <memory>

#include "driver.h"
#include "typing_check/typing_check_window.h"

using driver::Process;
using driver::Tool;
using namespace zuvikan;

namespace {

class TypingCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver::SetNumLock(true);
    folder_ = driver::FreshFolder(L"typing_check");
    check_ = std::make_unique<Process>(Process::ThroughShell(),
                                       driver::CopyProgram(L"TypingCheck.exe", folder_),
                                       driver::kJapaneseSystem, L"", std::vector<std::wstring>{});
    ASSERT_TRUE(driver::WaitFor([&] {
      window_ = driver::FindTopWindow(check_->id(), kTypingCheckClass);
      return window_ != nullptr;
    }));
    EXPECT_EQ(driver::WindowText(window_), driver::Widen("Zuvikan 输入测试"));
    tool_ = std::make_unique<Tool>(folder_);
    ASSERT_TRUE(tool_->WaitShown());
    tool_->SetText("edText1", driver::Widen("织田"));
    SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
    ASSERT_EQ(tool_->Text("edTranslated1"), driver::Widen("織田"));
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  HWND Control(TypingCheckControl id) const { return GetDlgItem(window_, id); }
  std::wstring Text(TypingCheckControl id) const { return driver::WindowText(Control(id)); }
  // The check's thread has its focus in the field, as a hot key needs.
  bool FieldHasFocus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) &&
           info.hwndFocus != nullptr && info.hwndFocus == Control(kField);
  }
  // As a mouse click does, the button takes the focus first. (Not a click at the screen: without
  // a window manager the tool's window may stay above the check's where it overlaps it.)
  void Click(TypingCheckControl button) const { SendMessageW(Control(button), BM_CLICK, 0, 0); }
  void Activate() const {
    SetForegroundWindow(window_);
    ASSERT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == window_; }, 3000));
    ASSERT_TRUE(driver::WaitFor([&] { return FieldHasFocus(); }, 3000));
  }
  // Slot 1 types 織田 into the field; the boxes show `text` and `hex`.
  void TypeNameAndSee(const char* text, const char* hex) const {
    driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD1});
    EXPECT_TRUE(driver::WaitFor(
        [&] {
          return Text(kTextBox) == driver::Widen(text) && Text(kHexBox) == driver::Widen(hex);
        },
        5000))
        << driver::Narrow(Text(kTextBox)) << " / " << driver::Narrow(Text(kHexBox));
  }

  std::wstring folder_;
  std::unique_ptr<Process> check_;
  HWND window_ = nullptr;
  std::unique_ptr<Tool> tool_;
};

TEST_F(TypingCheckTest, AnsiFieldShowsTheShiftJisBytes) {
  ASSERT_NE(Control(kField), nullptr);
  EXPECT_FALSE(IsWindowUnicode(Control(kField)));
  Activate();
  TypeNameAndSee("織田", "90 44 93 63");
  // Cleared, the field has the focus back and the same hot key shows the name once more, alone.
  Click(kClearButton);
  EXPECT_TRUE(
      driver::WaitFor([&] { return Text(kHexBox).empty() && Text(kTextBox).empty(); }, 3000));
  ASSERT_TRUE(driver::WaitFor([&] { return FieldHasFocus(); }, 3000));
  TypeNameAndSee("織田", "90 44 93 63");
}

TEST_F(TypingCheckTest, UnicodeFieldShowsTheUtf16Units) {
  Activate();
  Click(kUnicodeCheck);
  ASSERT_TRUE(driver::WaitFor([&] { return IsWindowUnicode(Control(kField)) != FALSE; }, 3000));
  EXPECT_EQ(SendMessageW(Control(kUnicodeCheck), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Text(kHexLabel), driver::Widen("收到的 UTF-16 单元（十六进制）："));
  ASSERT_TRUE(driver::WaitFor([&] { return FieldHasFocus(); }, 3000));
  TypeNameAndSee("織田", "7E54 7530");
}

}  // namespace
