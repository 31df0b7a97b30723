// The main window as a person meets it: layout, captions, tab order, Enter, closing.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/main_form_layout.h"
#include "core/utf.h"
#include "driver.h"

using driver::Tool;
using zuvikan::ControlKind;

namespace {

// The cast converts nothing; it relies on the class name being stored in 16-bit units, as wchar_t
// is on Windows.
const wchar_t* ExpectedClass(ControlKind kind) {
  return reinterpret_cast<const wchar_t*>(zuvikan::WindowClassOf(kind));
}

// Copies the text unit by unit. UTF-16 fits wchar_t on Windows, so no conversion is needed.
std::wstring Design(const zuvikan::ControlSpec& layout) {
  std::u16string text = zuvikan::DesignText(layout);
  return std::wstring(text.begin(), text.end());
}

// Every test here drives its own running copy of the program, started in a fresh folder, so no
// text, focus or setting carries over from another test.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = std::make_unique<Tool>(driver::FreshFolder(L"main_window"));
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
  }
  void TearDown() override {
    // Null when a test has already closed the program and dropped it, as
    // ClosingTheWindowEndsTheProgram does.
    if (tool_) tool_->Close();
  }
  void PressEnterIn(driver::ControlName name) {
    SetFocusTo(name);
    driver::PressKeys({VK_RETURN});
  }
  // The program runs in its own process, so the focus may arrive some time after the click; this
  // waits up to 3 seconds. A failed wait ends only this helper, and the calling test goes on.
  void SetFocusTo(driver::ControlName name) {
    driver::Click(tool_->Control(name));
    ASSERT_TRUE(driver::WaitFor([&] { return tool_->FocusedControl() == name; }, 3000)) << name;
  }
  std::unique_ptr<Tool> tool_;
};

// Compares the live window with the same table of controls that the core code provides, row by
// row, then checks the state the program starts in.
TEST_F(MainWindowTest, WindowMatchesTheLayoutTable) {
  HWND window = tool_->window();
  EXPECT_EQ(driver::WindowText(window), L"Zuvikan (The 4th edition, 2007-09-28)");
  RECT client;
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  EXPECT_EQ(client.right, 693);
  EXPECT_EQ(client.bottom, 414);
  // A fixed dialog frame: close box, no minimise or maximise box, no sizing border.
  LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  // Centred on the desktop.
  RECT frame;
  GetWindowRect(window, &frame);
  // Halving whole numbers drops a half when the sum is odd, hence the tolerance of one pixel.
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2, 1);

  for (size_t i = 0; i < zuvikan::kMainFormControlCount; ++i) {
    const zuvikan::ControlSpec& layout = zuvikan::kMainFormControls[i];
    SCOPED_TRACE(layout.name);
    HWND control = tool_->Control(layout.id);
    ASSERT_NE(control, nullptr);
    wchar_t class_name[64];
    GetClassNameW(control, class_name, 64);
    // Windows ignores case in class names, so the comparison does too.
    EXPECT_EQ(_wcsicmp(class_name, ExpectedClass(layout.kind)), 0) << driver::Narrow(class_name);
    RECT rect;
    GetWindowRect(control, &rect);
    // The table's positions count from the client area's corner, while GetWindowRect gives screen
    // positions. A RECT is passed as two points, so both corners are shifted and the size stays
    // the same.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, layout.left);
    EXPECT_EQ(rect.top, layout.top);
    EXPECT_EQ(rect.right - rect.left, layout.width);
    EXPECT_EQ(rect.bottom - rect.top, layout.height);
    if (layout.id == zuvikan::ControlId::btnSwitchForeWnd) {
      // Filled at the first showing: no configuration, so the switch key is "break".
      EXPECT_EQ(tool_->Text(layout.id), driver::Widen("输入器<->游戏切换 (break)"));
    } else {
      EXPECT_EQ(tool_->Text(layout.id), Design(layout));
    }
    // An unchecked radio button is no tab stop.
    const bool tab_stop = layout.tab_order >= 0 && layout.id != zuvikan::ControlId::rbKata;
    EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0, tab_stop);
  }
  EXPECT_TRUE(tool_->Checked("rbHira"));
  EXPECT_FALSE(tool_->Checked("rbKata"));
  EXPECT_FALSE(tool_->Checked("cbRandomHira"));
  // The help memo holds its 23 lines exactly.
  std::wstring help = tool_->Text("memDesc");
  size_t lines = 0;
  // Each search resumes 2 characters on, past the line break just found, so every break is counted
  // once and the loop ends when none is left.
  for (size_t at = help.find(L"\r\n"); at != std::wstring::npos; at = help.find(L"\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 23u);
  EXPECT_EQ(tool_->FocusedControl(), "edText1");
  driver::SaveScreenshot(window, driver::BinDir() + L"main_window.bmp");
}

// The list goes once round the window: 13 presses of Tab end at edText1, where they began.
// Shift+Tab from there must then step back to the last stop before it.
TEST_F(MainWindowTest, TabVisitsTheControlsInTabOrder) {
  SetFocusTo("edText1");
  // rbKata is unchecked, so it is no tab stop; the group is entered at rbHira.
  const driver::ControlName expected[] = {
      "edText2",       "edText3",          "btnTranslate", "rbHira",  "cbRandomHira",
      "edTranslated1", "edTranslated2",    "edKata1",      "edKata2", "memTranslated3",
      "memDesc",       "btnSwitchForeWnd", "edText1"};
  for (driver::ControlName name : expected) {
    driver::PressKeys({VK_TAB});
    EXPECT_EQ(tool_->FocusedControl(), name);
  }
  driver::PressKeys({VK_SHIFT, VK_TAB});
  EXPECT_EQ(tool_->FocusedControl(), "btnSwitchForeWnd");
}

// Only the first Enter is aimed at a box. The next two go wherever the focus has moved, so one
// wrong step makes the later checks fail as well. The texts are read beforehand to show that no
// Enter changed them.
TEST_F(MainWindowTest, EnterMovesThroughTheInputsAndTypesNothing) {
  const std::wstring text1 = tool_->Text("edText1"), text2 = tool_->Text("edText2"),
                     text3 = tool_->Text("edText3");
  PressEnterIn("edText1");
  EXPECT_EQ(tool_->FocusedControl(), "edText2");
  driver::PressKeys({VK_RETURN});
  EXPECT_EQ(tool_->FocusedControl(), "edText3");
  driver::PressKeys({VK_RETURN});
  EXPECT_EQ(tool_->FocusedControl(), "btnTranslate");
  EXPECT_EQ(tool_->Text("edText1"), text1);
  EXPECT_EQ(tool_->Text("edText2"), text2);
  EXPECT_EQ(tool_->Text("edText3"), text3);  // no line break inserted
}

// The counterpart of the test above: in the result box Enter keeps its usual meaning. The box
// starts empty, so its whole text becomes one line break.
TEST_F(MainWindowTest, EnterElsewhereReachesTheControl) {
  SetFocusTo("memTranslated3");
  driver::PressKeys({VK_RETURN});
  EXPECT_EQ(tool_->FocusedControl(), "memTranslated3");
  EXPECT_EQ(tool_->Text("memTranslated3"), L"\r\n");
}

TEST_F(MainWindowTest, EveryEditBoxTakesAPasteLongerThanTheSystemDefault) {
  // The system's default stops an edit at 30,000 characters; a long biography is pasted whole.
  std::wstring text;
  while (text.size() < 40000) text += driver::Widen("织田信长");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  // Once this succeeds the system owns the memory, so the test must not free it. The clipboard
  // keeps the text, so a single copy serves every paste in the loop below.
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  CloseClipboard();
  for (size_t i = 0; i < zuvikan::kMainFormControlCount; ++i) {
    const zuvikan::ControlSpec& layout = zuvikan::kMainFormControls[i];
    if (layout.kind != ControlKind::kEdit && layout.kind != ControlKind::kMemo) continue;
    SCOPED_TRACE(layout.name);
    SetFocusTo(layout.id);
    // Selects everything, so the paste replaces the box's present text; otherwise that text would
    // add to the length checked below.
    SendMessageW(tool_->Control(layout.id), EM_SETSEL, 0, -1);
    driver::PressKeys({VK_CONTROL, 'V'});
    EXPECT_EQ(tool_->Text(layout.id).size(), text.size());
  }
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram) {
  EXPECT_TRUE(tool_->Close());
  EXPECT_FALSE(tool_->process().Running());
  // Dropped here so that TearDown does not close the program a second time.
  tool_.reset();
}

// The player's set-up the guide describes under Wine: its Chinese font and no face standing
// in for 宋体 (the test prefix names one, of the same metrics). Put back when the test ends.
class WithoutSongFace {
 public:
  // Without the key there is nothing to hide: the list stays empty and the destructor does
  // nothing.
  WithoutSongFace() {
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Fonts\\Replacements", 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, &key_) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    for (const wchar_t* name : {L"\x5B8B\x4F53", L"SimSun"}) {
      wchar_t value[128] = {};
      // Keeps the last character out of the query's reach. The registry may hold text without a
      // terminator, and the zero left there ends it.
      DWORD size = sizeof(value) - sizeof(wchar_t);
      if (RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
          ERROR_SUCCESS) {
        // Saved before it is deleted, and only names that were found are saved, so the destructor
        // never adds a replacement that was not there.
        saved_.emplace_back(name, value);
        RegDeleteValueW(key_, name);
      }
    }
  }
  // The key stays open for the life of the object, so the values go back through the same handle
  // before it is closed.
  ~WithoutSongFace() {
    for (const auto& [name, value] : saved_) {
      RegSetValueExW(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    if (key_ != nullptr) RegCloseKey(key_);
  }

 private:
  HKEY key_ = nullptr;
  std::vector<std::pair<std::wstring, std::wstring>> saved_;
};

TEST(HelpTextTest, KeepsItsLinesWholeWithTheGuidesFonts) {
  // Declared before the tool, so the replacements are gone when the program starts and return only
  // after the tool object is destroyed.
  WithoutSongFace guide_fonts;
  Tool tool(driver::FreshFolder(L"help_text"));
  ASSERT_TRUE(tool.WaitShown());
  // 23 lines and the empty one after the last line break: none wrapped in the middle.
  EXPECT_EQ(SendMessageW(tool.Control("memDesc"), EM_GETLINECOUNT, 0, 0), 24);
  EXPECT_EQ(tool.Text("memDesc"), Design(zuvikan::LayoutOf(zuvikan::ControlId::memDesc)));
  EXPECT_TRUE(tool.Close());
}

}  // namespace
