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
  // The tool's trace lines on, and `system` (no entries: this program's code page, 936).
  void StartTool(const std::vector<std::wstring>& system = {}) {
    std::vector<std::wstring> environment = system;
    environment.push_back(driver::kTraceEnvironment);
    tool_ = std::make_unique<Tool>(folder_, folder_ + L"\\tool-stderr.txt", environment);
  }
  // Slots 1, 3 and 5 then type a name, a reading with a long vowel mark, and a biography with
  // a line break and half-width katakana.
  void SetNameReadingAndBiography() const {
    tool_->SetText("edTranslated1", driver::Widen("織田信長"));
    tool_->SetText("edKata1", driver::Widen("ジョー"));
    tool_->SetText("memTranslated3", driver::Widen("天下\r\nﾉﾌﾞ"));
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
    driver::ControlName box;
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
  game_->Hang(10000);
  driver::Pause(300);
  PressSlot(1);
  // The tool waits as long as the system does before it calls a window hung, 5 seconds; a
  // tool that waited for the game to wake would trace only after these 9.
  ASSERT_TRUE(WaitTraces(2, 9000));
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, "Handle hot key LEAVE...(timeout)"}));
  // The game is still asleep (for four seconds and more), yet the tool answers. A loaded
  // machine may keep it a moment from the message, and until the tool takes its next message
  // the system still counts it hung from its wait, so a message that finds it so is asked
  // again; three seconds still end before the game wakes.
  EXPECT_TRUE(driver::WaitFor([&] { return Answers(tool_->window(), 500); }, 3000));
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

// A biography of 300 kanji, 600 bytes: its Shift-JIS bytes and the text the tool shows.
std::string Biography(std::wstring& text) {
  const std::string kanji[][2] = {{"一", "\x88\xEA"}, {"二", "\x93\xF1"}, {"三", "\x8E\x4F"}};
  std::string bytes;
  text.clear();
  for (int i = 0; i < 300; ++i) {
    text += driver::Widen(kanji[i % 3][0]);
    bytes += kanji[i % 3][1];
  }
  return bytes;
}

TEST_F(HotKeysTest, GameStallingBrieflyGetsTheWholeText) {
  std::wstring text;
  const std::string bytes = Biography(text);
  tool_->SetText("memTranslated3", text);
  // A second and a half, as a game saving or loading a screen does, after 100 characters.
  game_->StallAfter(200, 1500);
  TypeSlot(5, kLeave);
  ASSERT_TRUE(game_->WaitReceived(bytes.size()));
  EXPECT_EQ(game_->ReceivedBytes(), bytes);
  EXPECT_FALSE(Flashed());
  tool_->Activate();
  driver::Pause(500);
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

TEST_F(HotKeysTest, GameStallingPastTheBoundIsToldWithTheCounts) {
  std::wstring text;
  const std::string bytes = Biography(text);
  tool_->SetText("memTranslated3", text);
  game_->StallAfter(200, 8000);
  TypeSlot(5, "Handle hot key LEAVE...(timeout)");
  // Nothing is shown while the game is in front; the tool's window flashes.
  EXPECT_TRUE(Flashed());
  EXPECT_EQ(GetForegroundWindow(), game_->window());
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
  // The player comes back to the tool and is told which box, and how far it got.
  tool_->Activate();
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
  ASSERT_FALSE(boxes.empty());
  const std::wstring notice = driver::MessageBoxText(boxes[0]);
  EXPECT_EQ(notice,
            driver::Widen("“汉字3”没有输入完：游戏超过 5 秒没有响应，只输入了 600 "
                          "字节中的 200 字节（300 个字中的 100 个），停在“…三一二三一二三一”"
                          "之后；游戏恢复响应后，下一个字“二”可能也会出现。其余的文字不会再输入，"
                          "请在游戏里检查这个框，必要时重新输入。"))
      << driver::Narrow(notice);
  driver::CloseMessageBox(boxes[0]);
  // Once the game is awake, the character that was on its way may arrive, nothing after it.
  ASSERT_TRUE(driver::WaitFor([&] { return Answers(game_->window(), 200); }, 10000));
  driver::Pause(1000);
  const std::string received = game_->ReceivedBytes();
  EXPECT_GE(received.size(), 200u);
  EXPECT_LE(received.size(), 202u);
  EXPECT_EQ(received, bytes.substr(0, received.size()));
}

// A long text can be stopped: the switch key pressed while it is typed ends it between two
// characters, switches nothing, and the player learns how far it got.
TEST_F(HotKeysTest, TheSwitchKeyStopsALongTextBetweenTwoCharacters) {
  std::wstring text;
  const std::string bytes = Biography(text);
  tool_->SetText("memTranslated3", text);
  // The game pauses after 50 characters, so that the key surely comes while the text is typed.
  game_->StallAfter(100, 1500);
  const size_t before = Traces().size();
  game_->Activate();
  PressSlot(5);
  driver::Pause(500);
  driver::PressKeys({VK_PAUSE});
  ASSERT_TRUE(driver::WaitFor([&] {
    const auto traces = Traces();
    return traces.size() > before && traces.back() == "Handle hot key LEAVE...(stopped)";
  })) << testing::PrintToString(Traces());
  driver::Pause(500);
  const std::string received = game_->ReceivedBytes();
  EXPECT_GE(received.size(), 100u);
  EXPECT_LT(received.size(), bytes.size());
  EXPECT_EQ(received.size() % 2, 0u) << "whole characters only";
  EXPECT_EQ(received, bytes.substr(0, received.size()));
  EXPECT_EQ(GetForegroundWindow(), game_->window()) << "the key stopped, it did not switch";
  tool_->Activate();
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
  ASSERT_FALSE(boxes.empty());
  const std::wstring notice = driver::MessageBoxText(boxes[0]);
  EXPECT_NE(notice.find(driver::Widen("“汉字3”没有输入完：你按了热键，输入停在中途")),
            std::wstring::npos)
      << driver::Narrow(notice);
  driver::CloseMessageBox(boxes[0]);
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
  // Back in the tool, the player learns how far the text got.
  tool_->Activate();
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(driver::MessageBoxText(boxes[0]).find(
                driver::Widen("游戏的输入框在输入中途关闭了，只输入了 6 字节中的 2 字节")),
            std::wstring::npos)
      << driver::Narrow(driver::MessageBoxText(boxes[0]));
  driver::CloseMessageBox(boxes[0]);
}

// The bytes themselves, one 8-bit WM_CHAR each, from a tool whose own code page is Japanese
// (under Wine the byte path round-trips only then): exactly the Shift-JIS bytes, lead byte
// before trail byte.
class BytesFromAJapaneseToolTest : public HotKeysTest {
 protected:
  void Start(const Game::Options& options) override {
    driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", "typing_messages=bytes\r\n");
    game_ = std::make_unique<Game>(folder_, options);
    ASSERT_TRUE(game_->WaitShown());
    ASSERT_EQ(game_->CodePage(), 932u);
    StartTool(driver::kJapaneseSystem);
    ASSERT_TRUE(tool_->WaitShown());
  }
};

TEST_F(BytesFromAJapaneseToolTest, TheGameGetsExactlyTheShiftJisBytes) {
  SetNameReadingAndBiography();
  const std::vector<unsigned long> expected = {
      0x90, 0x44, 0x93, 0x63, 0x90, 0x4D, 0x92, 0xB7,  // 織田信長
      0x83, 0x57, 0x83, 0x87, 0x81, 0x5B,              // ジョー, ー a double-byte character
      0x93, 0x56, 0x89, 0xBA, 0x0D, 0x0A,              // 天下 and the line break
      0xC9, 0xCC, 0xDE,                                // ﾉﾌﾞ, one byte each
  };
  for (int slot : {1, 3, 5}) TypeSlot(slot);
  ASSERT_TRUE(game_->WaitReceived(expected.size()));
  EXPECT_EQ(game_->Received(), expected);
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, kLeave, kEnter, kLeave, kEnter, kLeave}));
}

// A Unicode window (a game built for Unicode) reads UTF-16: under "auto" each character goes
// as its unit, from the tool at its own code page, 936.
class UnicodeGameTest : public HotKeysTest {
 protected:
  void Start(const Game::Options&) override {
    Game::Options options;
    options.unicode = true;
    HotKeysTest::Start(options);
  }
};

TEST_F(UnicodeGameTest, TheGameGetsExactlyTheUtf16Units) {
  SetNameReadingAndBiography();
  const std::vector<unsigned long> expected = {
      0x7E54, 0x7530, 0x4FE1, 0x9577,                          // 織田信長
      0x30B8, 0x30E7, 0x30FC,                                  // ジョー
      0x5929, 0x4E0B, 0x000D, 0x000A, 0xFF89, 0xFF8C, 0xFF9E,  // 天下, CR LF, ﾉﾌﾞ
  };
  TypeSlot(1);
  ASSERT_TRUE(game_->WaitReceived(4));
  EXPECT_EQ(driver::WindowText(game_->edit()), driver::Widen("織田信長"));
  for (int slot : {3, 5}) TypeSlot(slot);
  ASSERT_TRUE(game_->WaitReceived(expected.size()));
  EXPECT_EQ(game_->Received(), expected);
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
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id(), 20000);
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

// Two lines of the configuration with one combination: the tool itself holds the second.
class DuplicateHotKeyTest : public HotKeysTest {
 protected:
  void Start(const Game::Options& options) override {
    driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt",
                           "hotkey1=ctrl+alt+num1\r\nhotkey2=ctrl+alt+num1\r\n");
    game_ = std::make_unique<Game>(folder_, options);
    ASSERT_TRUE(game_->WaitShown());
    StartTool();
  }
};

TEST_F(DuplicateHotKeyTest, TheErrorBoxNamesTheEarlierSlot) {
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id(), 20000);
  ASSERT_FALSE(boxes.empty());
  const std::wstring message = driver::MessageBoxText(boxes[0]);
  const std::string note =
      "热键 hotkey2=ctrl+alt+num1 和 hotkey1 的组合相同。"
      "这次不能用的热键：hotkey2、hotkey3、hotkey4、hotkey5、hotkey_switch。"
      "请在 ZuvikanConf.txt 里给其中一个换一个组合，再重新启动 Zuvikan。";
  EXPECT_NE(message.find(driver::Widen(note)), std::wstring::npos) << driver::Narrow(message);
  EXPECT_EQ(message.find(driver::Widen("别的程序")), std::wstring::npos);
  driver::CloseMessageBox(boxes[0]);
  ASSERT_TRUE(tool_->WaitShown());
  // Slot 1 holds the combination and types its own box.
  tool_->SetText("edTranslated1", L"1");
  TypeSlot(1);
  ASSERT_TRUE(game_->WaitReceived(1));
  EXPECT_EQ(game_->ReceivedBytes(), "1");
}

}  // namespace
