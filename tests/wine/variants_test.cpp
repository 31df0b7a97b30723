// The variant rescue end to end: switched on in the configuration file, a converted name shows
// its substitute in the rescue colour with the substitution in the box's tooltip, and the game
// receives the substitute's bytes. With phrases on, a biography keeps the characters its phrases
// and the general's own name choose, lists them in the tooltip and types them.
#include <gtest/gtest.h>

#include <memory>

#include "driver.h"

using driver::Game;
using driver::Tool;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kRescued = RGB(0, 0, 255);

class VariantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver::SetNumLock(true);
    folder_ = driver::FreshFolder(L"variants");
    driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", Config());
    game_ = std::make_unique<Game>(folder_);
    ASSERT_TRUE(game_->WaitShown());
    tool_ = std::make_unique<Tool>(folder_);
    ASSERT_TRUE(tool_->WaitShown());
    ASSERT_TRUE(driver::MessageBoxes(tool_->process().id()).empty()) << "the file was refused";
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  virtual std::string Config() const { return "variant_rescue=1\r\n"; }
  // Rests the mouse on the box and returns the text of the tooltip that comes up ("" if none).
  std::wstring TooltipOver(driver::ControlName box) {
    tool_->Activate();
    RECT rect;
    GetWindowRect(tool_->Control(box), &rect);
    // From outside the box onto it, so the box sees the mouse arrive whatever came before.
    SetCursorPos(rect.left - 20, rect.top - 20);
    driver::Pause(100);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT nudge = {};
    nudge.type = INPUT_MOUSE;
    nudge.mi.dx = 1;
    nudge.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &nudge, sizeof(nudge));
    HWND tip = nullptr;
    driver::WaitFor(
        [&] {
          tip = driver::FindTopWindow(tool_->process().id(), L"tooltips_class32");
          return tip != nullptr;
        },
        5000);
    return tip ? driver::WindowText(tip) : L"";
  }

  std::wstring folder_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(VariantsTest, RescuedNameShowsInItsColourAndTypesTheSubstitute) {
  tool_->SetText("edText1", L"说明");
  tool_->SetText("edText2", L"她");  // no variant of the same character: stays red
  SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  ASSERT_EQ(tool_->Text("edTranslated1"), L"説明");
  EXPECT_EQ(tool_->Text("edTranslated2"), L"?");
  EXPECT_TRUE(driver::WaitFor(
      [&] { return driver::WindowShowsTextColor(tool_->Control("edTranslated1"), kRescued); },
      3000));
  EXPECT_FALSE(driver::WindowShowsTextColor(tool_->Control("edTranslated1"), kRed));
  // Each box is painted in its colour in its own time: a busy machine may paint this one later.
  EXPECT_TRUE(driver::WaitFor(
      [&] { return driver::WindowShowsTextColor(tool_->Control("edTranslated2"), kRed); }, 3000));
  driver::SaveScreenshot(tool_->window(), driver::BinDir() + L"variants_rescued.bmp");

  EXPECT_EQ(TooltipOver("edTranslated1"), L"說→説");

  game_->Activate();
  ASSERT_EQ(GetForegroundWindow(), game_->window());
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD1});
  ASSERT_TRUE(game_->WaitReceived(4));
  EXPECT_EQ(game_->Received(), (std::vector<unsigned long>{0x90, 0xE0, 0x96, 0xBE}));
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

// Chinese punctuation that Shift-JIS lacks: its Japanese counterpart is shown, listed and typed,
// and the system's own code page 932 turns the box's text into exactly the bytes the game gets.
TEST_F(VariantsTest, ChinesePunctuationShowsAndTypesItsJapaneseCounterpart) {
  tool_->SetText("edText3", L"关羽——字云长〜•∶");
  SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  const std::wstring shown = tool_->Text("memTranslated3");
  ASSERT_EQ(shown, L"關羽――字雲長～・：");
  EXPECT_TRUE(driver::WaitFor(
      [&] { return driver::WindowShowsTextColor(tool_->Control("memTranslated3"), kRescued); },
      3000));
  EXPECT_FALSE(driver::WindowShowsTextColor(tool_->Control("memTranslated3"), kRed));
  EXPECT_EQ(TooltipOver("memTranslated3"), L"—→― —→― 〜→～ •→・ ∶→：");

  game_->Activate();
  ASSERT_EQ(GetForegroundWindow(), game_->window());
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD5});
  ASSERT_TRUE(game_->WaitReceived(20));
  const std::string received = game_->ReceivedBytes();
  EXPECT_EQ(received.substr(4, 4), "\x81\x5C\x81\x5C");
  char expected[64];
  const int length = WideCharToMultiByte(932, 0, shown.data(), static_cast<int>(shown.size()),
                                         expected, sizeof(expected), nullptr, nullptr);
  EXPECT_EQ(received, std::string(expected, static_cast<size_t>(length)));
  wchar_t decoded[32];
  const int units =
      MultiByteToWideChar(932, 0, received.data(), static_cast<int>(received.size()), decoded, 32);
  EXPECT_EQ(std::wstring(decoded, static_cast<size_t>(units)), shown);
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

class PhrasesTest : public VariantsTest {
 protected:
  std::string Config() const override {
    return "variant_rescue=1\r\njapanese_forms=1\r\nname_forms=1\r\nphrases=1\r\n";
  }
};

// 皇后 would be 皇後 and 于禁 於禁 character by character: the game gets 皇后 and 于禁, as the
// name boxes write him.
TEST_F(PhrasesTest, ABiographyTypesThePhrasesAndTheGeneralsNameAsChosen) {
  tool_->SetText("edText1", L"于");
  tool_->SetText("edText2", L"禁");
  tool_->SetText("edText3", L"献帝之皇后召于禁");
  SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  ASSERT_EQ(tool_->Text("edTranslated1") + tool_->Text("edTranslated2"), L"于禁");
  const std::wstring shown = tool_->Text("memTranslated3");
  ASSERT_EQ(shown, L"献帝之皇后召于禁");
  EXPECT_FALSE(driver::WindowShowsTextColor(tool_->Control("memTranslated3"), kRed));
  EXPECT_EQ(TooltipOver("memTranslated3"), L"后→後 kept as 后 in 皇后\n于→於 kept as 于 in 于禁");

  game_->Activate();
  ASSERT_EQ(GetForegroundWindow(), game_->window());
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD5});
  ASSERT_TRUE(game_->WaitReceived(16));
  // 献 帝 之 皇 后 召 于 禁: 后 as itself (not 後, 8C E3), 于 as itself (not 於, 89 97).
  EXPECT_EQ(game_->ReceivedBytes(),
            "\x8C\xA3\x92\xE9\x94\x56\x8D\x63\x8D\x40\x8F\xA2\x98\xB0\x8B\xD6");
  char system[32];
  const int length = WideCharToMultiByte(932, 0, shown.data(), static_cast<int>(shown.size()),
                                         system, sizeof(system), nullptr, nullptr);
  EXPECT_EQ(game_->ReceivedBytes(), std::string(system, static_cast<size_t>(length)));
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

}  // namespace
