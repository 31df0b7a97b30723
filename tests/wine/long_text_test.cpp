// A very long biography, pasted and converted: the tool says how far it is, answers its
// messages and moves while the result goes into its box, the result arrives whole, and a new
// convert meanwhile replaces it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "../../bench/translate/biography.h"
#include "core/utf.h"
#include "driver.h"

using driver::Game;
using driver::Tool;

namespace {

const wchar_t kProgressStart[] = L"\u6b63\u5728\u8f6c\u6362\u2026 ";  // "正在转换… "

// The window handles a message within `timeout_ms`: its thread is not held by the work.
bool Answers(HWND window, UINT timeout_ms) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeout_ms, &result) != 0;
}

void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  CloseClipboard();
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// Copies of the biography in a text that the box fills for long enough to be watched and
// typed into, on a machine whose layout is fast too.
constexpr int kWatchedCopies = 100;

class LongTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = driver::FreshFolder(L"long-text");
    // The sample configuration's conversion options: every pass over the text runs.
    driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt",
                           "variant_rescue=true\r\njapanese_forms=true\r\n");
    tool_ = std::make_unique<Tool>(folder_);
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  std::wstring Caption() const { return driver::WindowText(tool_->window()); }
  bool ShowsProgress() const { return Caption().rfind(kProgressStart, 0) == 0; }
  void Paste(const std::wstring& text) {
    PutOnClipboard(text);
    tool_->SetText("edText3", L"");
    driver::Click(tool_->Control("edText3"));
    driver::PressKeys({VK_CONTROL, 'V'});
    ASSERT_TRUE(driver::WaitFor([&] { return tool_->Text("edText3").size() == text.size(); }));
  }
  std::wstring folder_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(LongTextTest, ShowsProgressStaysResponsiveAndTheResultArrivesWhole) {
  const std::wstring design_caption = driver::Widen(zuvikan::kMainFormSpec.caption);
  const std::wstring biography = Wide(zuvikan_bench::Biography());
  ASSERT_NE(biography.back(), L'\n');  // so that copies of it convert as copies of its result
  // A biography of 1,000 characters shows at once: its result, and no progress.
  tool_->SetText("edText3", biography);
  driver::Click(tool_->Control("btnTranslate"));
  ASSERT_TRUE(driver::WaitFor([&] { return !tool_->Text("memTranslated3").empty(); }));
  const std::wstring result = tool_->Text("memTranslated3");
  EXPECT_EQ(Caption(), design_caption);

  std::wstring long_text, long_result;
  for (int i = 0; i < kWatchedCopies; ++i) {
    long_text += biography;
    long_result += result;
  }
  Paste(long_text);
  driver::Click(tool_->Control("btnTranslate"));
  std::vector<int> percents;
  bool moved = false;
  const DWORD started = GetTickCount();
  while (tool_->Text("memTranslated3") != long_result && GetTickCount() - started < 60000) {
    EXPECT_TRUE(Answers(tool_->window(), 1000));
    const std::wstring caption = Caption();
    if (caption.rfind(kProgressStart, 0) != 0) continue;
    percents.push_back(std::stoi(caption.substr(std::wcslen(kProgressStart))));
    EXPECT_EQ(caption.substr(caption.find(L"% - ") + 4), design_caption);
    if (!moved) {
      // The player drags the window while the result goes in: it follows at once.
      RECT before;
      GetWindowRect(tool_->window(), &before);
      const DWORD move_started = GetTickCount();
      SetWindowPos(tool_->window(), nullptr, before.left + 40, before.top + 30, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      EXPECT_LT(GetTickCount() - move_started, 1000u);
      RECT after;
      GetWindowRect(tool_->window(), &after);
      EXPECT_EQ(after.left, before.left + 40);
      // And his keys reach the other boxes while it goes on.
      tool_->SetText("edText2", L"");
      driver::Click(tool_->Control("edText2"));
      driver::TypeText(L"y");
      EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text("edText2") == L"y"; }, 1000));
      EXPECT_TRUE(ShowsProgress());
      moved = true;
    }
  }
  EXPECT_EQ(tool_->Text("memTranslated3"), long_result);
  ASSERT_TRUE(moved) << "no progress was shown";
  EXPECT_GE(percents.size(), 3u);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_LT(percents.front(), 50);
  EXPECT_EQ(Caption(), design_caption);
  // What the player pasted is still there, whole.
  EXPECT_EQ(tool_->Text("edText3"), long_text);

  // A new convert while a long result still goes in replaces it: what is left of the long one
  // never follows.
  driver::Click(tool_->Control("btnTranslate"));
  ASSERT_TRUE(driver::WaitFor([&] { return Caption().rfind(kProgressStart, 0) == 0; }, 20000));
  tool_->SetText("edText3", L"\u7ec7\u7530\u4fe1\u957f");  // 织田信长
  driver::Click(tool_->Control("btnTranslate"));
  EXPECT_TRUE(driver::WaitFor(
      [&] { return tool_->Text("memTranslated3") == L"\u7e54\u7530\u4fe1\u9577"; }));  // 織田信長
  driver::Pause(1500);
  EXPECT_EQ(tool_->Text("memTranslated3"), L"\u7e54\u7530\u4fe1\u9577");
  EXPECT_EQ(Caption(), design_caption);
}

// A long text pasted into a name box converts in about the time of a biography as long: its
// readings cost the length of the text, not its square. The 40,000 characters below took 10 s
// before, with the window frozen, and take under 1 s now; the bound leaves room for a slow
// machine.
TEST_F(LongTextTest, ALongTextInANameBoxConvertsWithoutFreezing) {
  std::wstring long_name;
  while (long_name.size() < 40000) long_name += L"\u7ec7\u7530\u4fe1\u957f";  // 织田信长
  tool_->SetText("edText1", long_name);
  ASSERT_EQ(tool_->Text("edText1").size(), long_name.size());
  const DWORD started = GetTickCount();
  driver::Click(tool_->Control("btnTranslate"));
  EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text("edKata1").size() > 40000; }, 8000));
  std::printf("a 40,000-character family name converted in %lu ms\n", GetTickCount() - started);
  EXPECT_TRUE(Answers(tool_->window(), 1000));
  std::wstring long_result;
  while (long_result.size() < 40000) long_result += L"\u7e54\u7530\u4fe1\u9577";  // 織田信長
  EXPECT_EQ(tool_->Text("edTranslated1"), long_result);
}

// The player types into the result box while it fills: the rest goes in at once, and what he
// typed stays where he typed it.
TEST_F(LongTextTest, AnEditWhileTheBoxFillsKeepsTheEditAndTheWholeResult) {
  const std::wstring biography = Wide(zuvikan_bench::Biography());
  tool_->SetText("edText3", biography);
  driver::Click(tool_->Control("btnTranslate"));
  ASSERT_TRUE(driver::WaitFor([&] { return !tool_->Text("memTranslated3").empty(); }));
  std::wstring long_text, long_result;
  for (int i = 0; i < kWatchedCopies; ++i) {
    long_text += biography;
    long_result += tool_->Text("memTranslated3");
  }
  tool_->SetText("edText3", long_text);
  driver::Click(tool_->Control("btnTranslate"));
  ASSERT_TRUE(driver::WaitFor([&] { return ShowsProgress(); }, 20000));
  driver::Click(tool_->Control("memTranslated3"));
  driver::TypeText(L"x");
  ASSERT_TRUE(driver::WaitFor([&] { return !ShowsProgress(); }, 20000));
  std::wstring shown = tool_->Text("memTranslated3");
  const size_t x = shown.find(L'x');
  ASSERT_NE(x, std::wstring::npos);
  EXPECT_LT(x, long_result.size() / 2) << "typed while the box was still filling";
  shown.erase(x, 1);
  EXPECT_EQ(shown, long_result);
}

// Slot 5 pressed in the game while its box still fills types the whole result, not the part
// shown so far: the cut notice, once the player stops it, counts all of it.
TEST_F(LongTextTest, TheBiographyKeyWhileTheBoxFillsTypesTheWholeResult) {
  driver::SetNumLock(true);
  Game game(folder_);
  ASSERT_TRUE(game.WaitShown());
  const std::wstring biography = Wide(zuvikan_bench::Biography());
  std::wstring long_text;
  for (int i = 0; i < 40; ++i) long_text += biography;
  tool_->SetText("edText3", long_text);
  tool_->Activate();
  driver::Click(tool_->Control("btnTranslate"));
  ASSERT_TRUE(driver::WaitFor([&] { return ShowsProgress(); }, 20000));
  game.Activate();
  const WORD slot5[] = {VK_CONTROL, VK_MENU, VK_NUMPAD5};
  driver::PressKeys({slot5[0], slot5[1], slot5[2]});
  ASSERT_TRUE(game.WaitReceived(100, 20000));
  // The slot's own key stops the text.
  driver::PressKeys({slot5[0], slot5[1], slot5[2]});
  EXPECT_FALSE(ShowsProgress());
  const size_t result_size = tool_->Text("memTranslated3").size();
  EXPECT_EQ(result_size, long_text.size());
  tool_->Activate();
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
  ASSERT_FALSE(boxes.empty());
  const std::wstring notice = driver::MessageBoxText(boxes[0]);
  EXPECT_NE(notice.find(driver::Widen(std::to_string(result_size) + " 个字中的 ")),
            std::wstring::npos)
      << driver::Narrow(notice);
  driver::CloseMessageBox(boxes[0]);
}

}  // namespace
