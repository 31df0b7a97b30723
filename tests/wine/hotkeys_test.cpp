// Typing into the game: global hot keys pressed for real, bytes as the stand-in game receives
// them, and the trace lines the tool writes on the way.
#include <gtest/gtest.h>

#include <memory>

#include "driver.h"

using driver::Game;
using driver::Tool;

namespace {

const std::string kEnter = "Handle hot key ENTER...";
const std::string kLeave = "Handle hot key LEAVE...(normal)";
const std::string kSelf = "It the thread it self, do nothing";

// The combination of a typing slot: Ctrl+Alt+NumPad<slot>.
void PressSlot(int slot) {
  driver::PressKeys({VK_CONTROL, VK_MENU, static_cast<WORD>(VK_NUMPAD0 + slot)});
}

// The window answers a message within a short time: its thread is not blocked.
bool Answers(HWND window, UINT timeout_ms = 500) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeout_ms, &result) != 0;
}

class HotKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver::SetNumLock(true);
    folder_ = driver::FreshFolder(L"hotkeys");
    Start();
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  // Starts the game, then the tool, each with its own system's code page (932, 936).
  virtual void Start(const Game::Options& game_options = {}) {
    game_ = std::make_unique<Game>(folder_, game_options);
    ASSERT_TRUE(game_->WaitShown());
    // A Chinese player's system with a Japanese game: the tool inherits this program's 936.
    ASSERT_EQ(game_->CodePage(), 932u);
    ASSERT_EQ(GetACP(), 936u);
    StartTool();
    ASSERT_TRUE(tool_->WaitShown());
  }
  void StartTool() {
    tool_ = std::make_unique<Tool>(folder_, folder_ + L"\\tool-stderr.txt",
                                   std::vector<std::wstring>{driver::kTraceEnvironment});
  }
  std::vector<std::string> Traces() const { return tool_->Traces(); }
  // Whether the tool asked the system to flash its window (Wine notes every such call).
  bool Flashed() const {
    return tool_->DebugOutput().find("NtUserFlashWindowEx") != std::string::npos;
  }
  // Waits until the trace holds `count` lines.
  bool WaitTraces(size_t count, DWORD timeout_ms = 5000) const {
    return driver::WaitFor([&] { return Traces().size() >= count; }, timeout_ms);
  }
  // Presses a typing slot with the game in front and waits for the handler to finish with
  // `last_trace`.
  void TypeSlot(int slot, const std::string& last_trace = kLeave) {
    const size_t before = Traces().size();
    game_->Activate();
    ASSERT_EQ(GetForegroundWindow(), game_->window());
    PressSlot(slot);
    ASSERT_TRUE(driver::WaitFor([&] {
      auto traces = Traces();
      return traces.size() > before && traces.back() == last_trace;
    })) << "slot "
        << slot << ", traces: " << testing::PrintToString(Traces());
  }

  std::wstring folder_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(HotKeysTest, ConvertedNameArrivesAsItsShiftJisBytes) {
  tool_->SetText("edText1", driver::Widen("織田信長"));
  SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  ASSERT_EQ(tool_->Text("edTranslated1"), driver::Widen("織田信長"));
  TypeSlot(1);
  ASSERT_TRUE(game_->WaitReceived(8));
  // Lead byte before trail byte, each a message of its own, from 0x80 up never negative.
  const std::vector<unsigned long> expected = {0x90, 0x44, 0x93, 0x63, 0x90, 0x4D, 0x92, 0xB7};
  EXPECT_EQ(game_->Received(), expected);
  // And the game's field shows the name, as a Japanese system's field does.
  EXPECT_EQ(driver::WindowText(game_->edit()), driver::Widen("織田信長"));
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, kLeave}));
  EXPECT_FALSE(Flashed());  // only an incomplete text calls for the user's attention
}

TEST_F(HotKeysTest, EachSlotTypesItsOwnBox) {
  const struct {
    int slot;
    const char* box;
    const char* text;  // UTF-8
    std::vector<unsigned long> bytes;
  } cases[] = {
      {1, "edTranslated1", "abc", {0x61, 0x62, 0x63}},
      {2, "edTranslated2", "長", {0x92, 0xB7}},
      {3, "edKata1", "のぶなが", {0x82, 0xCC, 0x82, 0xD4, 0x82, 0xC8, 0x82, 0xAA}},
      {4, "edKata2", "ﾉﾌﾞ", {0xC9, 0xCC, 0xDE}},  // half-width katakana: one byte each
      // The memo's whole text, its line break sent as 0D 0A like any other bytes.
      {5,
       "memTranslated3",
       "一行\r\n二行",
       {0x88, 0xEA, 0x8D, 0x73, 0x0D, 0x0A, 0x93, 0xF1, 0x8D, 0x73}},
  };
  for (const auto& c : cases) tool_->SetText(c.box, driver::Widen(c.text));
  std::vector<unsigned long> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    TypeSlot(c.slot);
    expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
    ASSERT_TRUE(game_->WaitReceived(expected.size()));
    EXPECT_EQ(game_->Received(), expected);
  }
}

TEST_F(HotKeysTest, ToolInFrontTypesNothing) {
  tool_->SetText("edTranslated1", L"abc");
  const std::wstring own_text = tool_->Text("edText1");
  tool_->Activate();
  ASSERT_EQ(GetForegroundWindow(), tool_->window());
  PressSlot(1);
  ASSERT_TRUE(WaitTraces(2));
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, kSelf}));
  EXPECT_TRUE(game_->Received().empty());
  EXPECT_EQ(tool_->Text("edText1"), own_text);  // nor into its own boxes
}

TEST_F(HotKeysTest, ApplicationInFrontWithoutFocusWindowGetsNothing) {
  tool_->SetText("edTranslated1", L"abc");
  // A window of this program in front, its thread's focus on no window at all.
  HWND other = CreateWindowExW(0, L"STATIC", L"no focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 0,
                               300, 150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  ASSERT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == other; }, 3000));
  SetFocus(nullptr);
  PressSlot(1);
  ASSERT_TRUE(WaitTraces(2));
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, "Can not get the active window(cond 2)"}));
  EXPECT_TRUE(game_->Received().empty());
  DestroyWindow(other);
}

TEST_F(HotKeysTest, EmptyBoxSendsNothingAndTracesNoLeave) {
  tool_->SetText("edTranslated1", L"a");
  ASSERT_EQ(tool_->Text("edTranslated2"), L"");
  TypeSlot(2, kEnter);
  // Hot keys are handled in order: once slot 1's text is in, slot 2 is long done.
  TypeSlot(1);
  ASSERT_TRUE(game_->WaitReceived(1));
  EXPECT_EQ(game_->Received(), (std::vector<unsigned long>{0x61}));
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, kEnter, kLeave}));
}

TEST_F(HotKeysTest, HungGameDoesNotFreezeTheTool) {
  tool_->SetText("edTranslated1", L"abc");
  game_->Activate();
  game_->Hang(6000);
  driver::Pause(300);
  PressSlot(1);
  ASSERT_TRUE(WaitTraces(2, 4000));
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, "Handle hot key LEAVE...(timeout)"}));
  // The game is still asleep, yet the tool answers.
  EXPECT_TRUE(Answers(tool_->window()));
  // The user is told by the tool's window flashing, and the game keeps the focus.
  EXPECT_TRUE(Flashed());
  EXPECT_EQ(GetForegroundWindow(), game_->window());
  // Once the game wakes up, at most the first character has arrived: nothing out of order.
  ASSERT_TRUE(driver::WaitFor([&] { return Answers(game_->window(), 200); }, 10000));
  driver::Pause(300);
  std::vector<unsigned long> received = game_->Received();
  ASSERT_LE(received.size(), 1u);
  if (!received.empty()) {
    EXPECT_EQ(received[0], 0x61u);
  }
  // A game awake again is typed into as before.
  TypeSlot(1);
  received.insert(received.end(), {0x61, 0x62, 0x63});
  ASSERT_TRUE(game_->WaitReceived(received.size()));
  EXPECT_EQ(game_->Received(), received);
}

class VanishingGameTest : public HotKeysTest {
 protected:
  void Start(const Game::Options&) override {
    Game::Options options;
    options.vanish_after = 2;
    HotKeysTest::Start(options);
  }
};

TEST_F(VanishingGameTest, FieldGoneMidwayLeavesTheToolRunning) {
  tool_->SetText("edTranslated1", L"abcdef");
  TypeSlot(1, "Handle hot key LEAVE...(window gone)");
  EXPECT_EQ(game_->ReceivedBytes(), "ab");
  EXPECT_FALSE(IsWindow(game_->edit()));
  EXPECT_TRUE(Flashed());
  EXPECT_TRUE(tool_->process().Running());
  EXPECT_TRUE(Answers(tool_->window()));
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

// Slot 3's combination is held by this program before the tool starts.
class TakenHotKeyTest : public HotKeysTest {
 protected:
  void Start(const Game::Options& options) override {
    ASSERT_TRUE(RegisterHotKey(nullptr, 3, MOD_CONTROL | MOD_ALT, VK_NUMPAD3));
    game_ = std::make_unique<Game>(folder_, options);
    ASSERT_TRUE(game_->WaitShown());
    StartTool();
  }
  void TearDown() override {
    HotKeysTest::TearDown();
    UnregisterHotKey(nullptr, 3);
  }
};

TEST_F(TakenHotKeyTest, OneErrorBoxAndTheSlotsBeforeStillWork) {
  std::vector<HWND> boxes;
  ASSERT_TRUE(driver::WaitFor(
      [&] {
        boxes = driver::MessageBoxes(tool_->process().id());
        return !boxes.empty();
      },
      20000));
  ASSERT_EQ(boxes.size(), 1u);
  const std::wstring message = driver::MessageBoxText(boxes[0]);
  EXPECT_EQ(message.rfind(L"System Error.  Code: 1409.\r\n", 0), 0u) << driver::Narrow(message);
  // The combination as the configuration writes it, and the slots that stay off with it.
  EXPECT_NE(message.find(driver::Widen("热键 hotkey3=ctrl+alt+num3 已被别的程序占用。")),
            std::wstring::npos)
      << driver::Narrow(message);
  EXPECT_NE(
      message.find(driver::Widen("这次不能用的热键：hotkey3、hotkey4、hotkey5、hotkey_switch。")),
      std::wstring::npos);
  driver::CloseMessageBox(boxes[0]);
  ASSERT_TRUE(tool_->WaitShown());
  driver::Pause(500);
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());

  tool_->SetText("edTranslated1", L"1");
  tool_->SetText("edTranslated2", L"2");
  tool_->SetText("edKata1", L"3");
  tool_->SetText("edKata2", L"4");
  tool_->SetText("memTranslated3", L"5");
  TypeSlot(1);
  TypeSlot(2);
  // Slots 3 to 6 were never registered: pressing them reaches the tool no more.
  game_->Activate();
  for (int slot = 3; slot <= 5; ++slot) PressSlot(slot);
  driver::PressKeys({VK_PAUSE});
  driver::Pause(1000);
  EXPECT_EQ(game_->ReceivedBytes(), "12");
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, kLeave, kEnter, kLeave}));
  EXPECT_EQ(GetForegroundWindow(), game_->window());  // Pause switched nothing
}

}  // namespace
