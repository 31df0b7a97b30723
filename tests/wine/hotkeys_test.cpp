// Typing into the game: global hot keys pressed for real, bytes as the stand-in game receives
// them, and the trace lines the tool writes on the way.
#include <gtest/gtest.h>

#include <memory>

#include "bench.h"

using bench::Game;
using bench::Tool;

namespace {

const std::string kEnter = "Handle hot key ENTER...";
const std::string kLeave = "Handle hot key LEAVE...(normal)";
const std::string kSelf = "It the thread it self, do nothing";

// The combination of a typing slot: Ctrl+Alt+NumPad<slot>.
void PressSlot(int slot) {
  bench::PressKeys({VK_CONTROL, VK_MENU, static_cast<WORD>(VK_NUMPAD0 + slot)});
}

class HotKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bench::SetNumLock(true);
    folder_ = bench::FreshFolder(L"hotkeys");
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
    log_ = folder_ + L"\\tool-stderr.txt";
    tool_ = std::make_unique<Tool>(folder_, log_, std::vector<std::wstring>{bench::kTraceEnvironment});
  }
  std::vector<std::string> Traces() const { return bench::DebugTraces(log_); }
  // Waits until the trace holds `count` lines.
  bool WaitTraces(size_t count, DWORD timeout_ms = 5000) const {
    return bench::WaitFor([&] { return Traces().size() >= count; }, timeout_ms);
  }
  // Presses a typing slot with the game in front and waits for the handler to finish with
  // `last_trace`.
  void TypeSlot(int slot, const std::string& last_trace = kLeave) {
    const size_t before = Traces().size();
    game_->Activate();
    ASSERT_EQ(GetForegroundWindow(), game_->window());
    PressSlot(slot);
    ASSERT_TRUE(bench::WaitFor([&] {
      auto traces = Traces();
      return traces.size() > before && traces.back() == last_trace;
    })) << "slot " << slot;
  }

  std::wstring folder_, log_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(HotKeysTest, ConvertedNameArrivesAsItsShiftJisBytes) {
  tool_->SetText("edText1", bench::Widen(u8"織田信長"));
  SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  ASSERT_EQ(tool_->Text("edTranslated1"), bench::Widen(u8"織田信長"));
  TypeSlot(1);
  ASSERT_TRUE(game_->WaitReceived(8));
  // Lead byte before trail byte, each a message of its own, from 0x80 up never negative.
  const std::vector<unsigned long> expected = {0x90, 0x44, 0x93, 0x63, 0x90, 0x4D, 0x92, 0xB7};
  EXPECT_EQ(game_->Received(), expected);
  EXPECT_EQ(Traces(), (std::vector<std::string>{kEnter, kLeave}));
}

}  // namespace
