// Switching between the tool and the game with the switch button and the Pause hot key, with
// the game running, minimised, hung, under another name, or not running at all.
#include <gtest/gtest.h>

#include <memory>

#include "driver.h"

using driver::Game;
using driver::Tool;

namespace {

const std::string kEnter = "Handle hot key ENTER...";
const std::string kActive = "Current window is active";
const std::string kInactive = "Current window is INactive";

// The window answers a message within a short time: its thread is not blocked.
bool Answers(HWND window, UINT timeout_ms = 500) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeout_ms, &result) != 0;
}

// A window of this test program: "another application" in front.
class OtherApplication {
 public:
  OtherApplication() {
    window_ =
        CreateWindowExW(0, L"STATIC", L"another application", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900,
                        0, 300, 150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~OtherApplication() { DestroyWindow(window_); }
  void Activate() const {
    SetForegroundWindow(window_);
    driver::WaitFor([this] { return GetForegroundWindow() == window_; }, 3000);
  }
  HWND window() const { return window_; }

 private:
  HWND window_;
};

class SwitchTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = driver::FreshFolder(L"switch"); }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  void StartGame(const Game::Options& options = {}) {
    game_ = std::make_unique<Game>(folder_, options);
    ASSERT_TRUE(game_->WaitShown());
  }
  void StartTool() {
    tool_ = std::make_unique<Tool>(folder_, folder_ + L"\\tool-stderr.txt",
                                   std::vector<std::wstring>{driver::kTraceEnvironment});
    ASSERT_TRUE(tool_->WaitShown());
  }
  // Does one switch and waits for its trace line, the last of `expected`.
  void Switch(bool by_hot_key, const std::vector<std::string>& expected) {
    const size_t before = tool_->Traces().size();
    if (by_hot_key) {
      driver::PressKeys({VK_PAUSE});
    } else {
      driver::Click(tool_->Control("btnSwitchForeWnd"));
    }
    ASSERT_TRUE(
        driver::WaitFor([&] { return tool_->Traces().size() >= before + expected.size(); }));
    std::vector<std::string> traces = tool_->Traces();
    EXPECT_EQ(std::vector<std::string>(traces.begin() + static_cast<long>(before), traces.end()),
              expected);
    driver::Pause(300);
  }
  void Minimise(HWND window) {
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(driver::WaitFor([&] { return IsIconic(window) != 0; }, 3000));
  }
  // The tool is in front, not minimised, with the whole text of edText1 selected.
  void ExpectToolInFrontWithFirstBoxSelected() {
    EXPECT_EQ(GetForegroundWindow(), tool_->window());
    EXPECT_FALSE(IsIconic(tool_->window()));
    EXPECT_EQ(tool_->FocusedControl(), "edText1");
    DWORD start = 99, end = 0;
    SendMessageW(tool_->Control("edText1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, tool_->Text("edText1").size());
  }
  void ExpectGameInFront() {
    EXPECT_EQ(GetForegroundWindow(), game_->window());
    EXPECT_FALSE(IsIconic(game_->window()));
    EXPECT_FALSE(IsIconic(tool_->window()));  // the tool is never minimised
  }

  std::wstring folder_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(SwitchTest, ButtonAndPauseSwitchBothWays) {
  StartGame();
  StartTool();
  tool_->SetText("edText1", driver::Widen("织田"));
  // The tool in front, the game minimised: the button restores the game and brings it forward.
  Minimise(game_->window());
  tool_->Activate();
  Switch(false, {kActive});
  ExpectGameInFront();
  // The game in front: Pause minimises it and brings the tool back, its first box selected.
  driver::Click(tool_->Control("edText2"));  // the focus elsewhere first, the caret in edText2
  game_->Activate();
  Switch(true, {kEnter, kInactive});
  EXPECT_TRUE(IsIconic(game_->window()));
  ExpectToolInFrontWithFirstBoxSelected();
  // And Pause from the tool goes to the game again.
  Switch(true, {kEnter, kActive});
  ExpectGameInFront();
}

TEST_F(SwitchTest, AnotherApplicationInFrontGoesToTheToolAndPutsTheGameAway) {
  StartGame();
  StartTool();
  OtherApplication other;
  other.Activate();
  ASSERT_EQ(GetForegroundWindow(), other.window());
  Switch(true, {kEnter, kInactive});
  EXPECT_TRUE(IsIconic(game_->window()));
  EXPECT_FALSE(IsIconic(other.window()));
  ExpectToolInFrontWithFirstBoxSelected();
}

TEST_F(SwitchTest, GameNotRunning) {
  StartTool();
  tool_->Activate();
  // From the tool: only the trace line, the tool stays in front.
  Switch(false, {kActive});
  EXPECT_EQ(GetForegroundWindow(), tool_->window());
  // From elsewhere: the tool comes forward as usual.
  OtherApplication other;
  other.Activate();
  Switch(true, {kEnter, kInactive});
  EXPECT_FALSE(IsIconic(other.window()));
  ExpectToolInFrontWithFirstBoxSelected();
}

// A game that stops reading its messages: each way, the switch waits for it no longer than the
// system waits before it calls a window not responding, leaves its window as it is, and the
// tool takes the player's input again while the game still sleeps.
TEST_F(SwitchTest, HungGameDoesNotFreezeTheTool) {
  StartGame();
  StartTool();
  const struct {
    bool from_game;
    std::vector<std::string> traces;
  } directions[] = {{true, {kEnter, kInactive}}, {false, {kActive}}};
  for (const auto& d : directions) {
    SCOPED_TRACE(d.from_game ? "from the game" : "from the tool");
    if (d.from_game) {
      game_->Activate();
    } else {
      tool_->Activate();
    }
    tool_->SetText("edText2", L"");
    const DWORD started = GetTickCount();
    game_->Hang(18000);
    driver::Pause(300);
    Switch(d.from_game, d.traces);
    // The foreground changes once the game has not answered for 5 seconds, not once it wakes.
    // A sleeping game cannot take the activation yet: the tool only gives the foreground away.
    EXPECT_TRUE(driver::WaitFor(
        [&] { return (GetForegroundWindow() == tool_->window()) == d.from_game; }, 8000));
    EXPECT_FALSE(IsIconic(game_->window()));  // a hung window is not touched
    // Input reaches the tool through its message loop, which the switch no longer holds.
    // A loaded machine may keep the tool from its loop for a moment, and until the tool takes
    // its next message the system still counts it hung from its wait, so a message that finds
    // it so is asked again; a frozen tool stays frozen until the game wakes.
    EXPECT_TRUE(driver::WaitFor([&] { return Answers(tool_->window(), 500); }, 5000));
    PostMessageW(tool_->Control("edText2"), WM_CHAR, L'x', 0);
    EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text("edText2") == L"x"; }, 2000));
    // All of it while the game still slept.
    EXPECT_FALSE(Answers(game_->window(), 200));
    EXPECT_LT(GetTickCount() - started, 17000u);
    ASSERT_TRUE(driver::WaitFor([&] { return Answers(game_->window(), 200); }, 20000));
    HWND front = d.from_game ? tool_->window() : game_->window();
    EXPECT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == front; }, 3000));
  }
  // A game awake again is switched as before: Pause from the game puts it away.
  game_->Activate();
  Switch(true, {kEnter, kInactive});
  EXPECT_TRUE(IsIconic(game_->window()));
  ExpectToolInFrontWithFirstBoxSelected();
}

// The game is the process of the configured file name, letter case aside, with a window of the
// configured title when one is set: no other name, no path with a folder, no empty name and no
// window of another title finds it, and the player is told nothing of it.
TEST_F(SwitchTest, GameIsFoundByFileNameAndConfiguredTitleOnly) {
  const char kTitle[] = "target_window_text=Nobunaga 12 PK\r\n";
  const struct {
    const wchar_t* game_exe;
    const wchar_t* game_title;  // empty: the stand-in's own
    const char* config;
    bool found;
  } cases[] = {
      {L"NOBU12PK.EXE", L"", "", true},    // the default name in capitals still finds the game
      {L"Nobu12PK2.exe", L"", "", false},  // a window of the game's class alone is not enough
      {L"Nobu12PK.exe", L"", "target_exe=C:\\games\\Nobu12PK.exe\r\n", false},  // a folder
      {L"Nobu12PK.exe", L"", "target_exe=\r\n", false},                         // no name
      {L"Nobu12PK.exe", L"Nobunaga 12 PK", kTitle, true},
      {L"Nobu12PK.exe", L"Nobunaga 12", kTitle, false},  // the class alone is not enough
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(driver::Narrow(c.game_exe) + " " + driver::Narrow(c.game_title) + " " + c.config);
    folder_ = driver::FreshFolder(L"switch-names");
    if (*c.config != '\0') driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", c.config);
    Game::Options options;
    options.exe_name = c.game_exe;
    options.title = c.game_title;
    StartGame(options);
    StartTool();
    Minimise(game_->window());
    tool_->Activate();
    Switch(false, {kActive});
    EXPECT_EQ(IsIconic(game_->window()) == 0, c.found);
    EXPECT_EQ(GetForegroundWindow(), c.found ? game_->window() : tool_->window());
    // From the game, the tool comes forward, and a game not found is not put away.
    ShowWindow(game_->window(), SW_RESTORE);
    ASSERT_TRUE(driver::WaitFor([&] { return IsIconic(game_->window()) == 0; }, 3000));
    game_->Activate();
    Switch(true, {kEnter, kInactive});
    EXPECT_EQ(IsIconic(game_->window()) != 0, c.found);
    ExpectToolInFrontWithFirstBoxSelected();
    EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
    tool_->Close();
    tool_.reset();
    game_.reset();
  }
}

// A minimised tool is brought to the front and stays minimised: the switch never restores it.
TEST_F(SwitchTest, MinimisedToolComesForwardWithoutBeingRestored) {
  StartGame();
  StartTool();
  Minimise(tool_->window());
  game_->Activate();
  Switch(true, {kEnter, kInactive});
  EXPECT_TRUE(IsIconic(game_->window()));
  EXPECT_EQ(GetForegroundWindow(), tool_->window());
  EXPECT_TRUE(IsIconic(tool_->window()));
}

}  // namespace
