// The elevation check before typing: a non-elevated process finds an elevated one above it, and
// nothing else counts as above, not even a process that refuses to be queried; a hot key aimed at
// an elevated game types nothing and tells the user once the tool is in front again. Wine starts
// programs elevated; a program started with the limited token runs non-elevated, as a normal
// program does on Windows.
#include "win32/elevation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver.h"

using driver::Process;

namespace {

// The probe (elevation_probe.exe) answers through its exit code; 99 when it gave none.
DWORD ExitCode(Process& process) {
  DWORD code = 99;
  if (process.handle() == nullptr || !process.WaitExit(10000)) return 99;
  GetExitCodeProcess(process.handle(), &code);
  return code;
}

std::unique_ptr<Process> Probe(const std::wstring& argument, bool limited) {
  const std::wstring exe = driver::BinDir() + L"elevation_probe.exe";
  if (limited) return std::make_unique<Process>(Process::LimitedToken(), exe, argument);
  return std::make_unique<Process>(exe, std::vector<std::wstring>{}, L"", argument);
}

DWORD Check(DWORD target, bool limited) {
  return ExitCode(*Probe(std::to_wstring(target), limited));
}

TEST(ElevationTest, TheProbesRunAsTheTestNeedsThem) {
  // Without this the cases below would prove nothing.
  EXPECT_EQ(ExitCode(*Probe(L"self", false)), 1u) << "the test itself should run elevated";
  EXPECT_EQ(ExitCode(*Probe(L"self", true)), 0u) << "the limited token should not be elevated";
}

TEST(ElevationTest, ANonElevatedProcessFindsAnElevatedOneAboveIt) {
  EXPECT_EQ(Check(GetCurrentProcessId(), /*limited=*/true), 1u);
}

TEST(ElevationTest, NothingElseCountsAsAbove) {
  auto limited_target = Probe(L"wait", true);
  auto elevated_target = Probe(L"wait", false);
  ASSERT_TRUE(limited_target->Running() && elevated_target->Running());
  auto ended_target = Probe(L"self", false);
  ExitCode(*ended_target);  // ended, its handle still open
  struct Case {
    const char* what;
    DWORD target;
    bool limited_checker;
  } cases[] = {
      {"limited checks limited", limited_target->id(), true},
      {"elevated checks elevated", elevated_target->id(), false},
      {"elevated checks limited", limited_target->id(), false},
      {"limited checks a process that has ended", ended_target->id(), true},
      {"limited checks a process id nobody has", 0xFFFFFFF0u, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.target, c.limited_checker), 0u) << c.what;
  }
  EXPECT_FALSE(zuvikan::RunsAboveUs(GetCurrentProcessId()));
}

// A game at our own level that refuses to be queried (another account's, or one behind an
// anti-cheat guard) still takes what is sent to it: a refusal is no proof of elevation.
TEST(ElevationTest, ATargetThatRefusesTheQueryDoesNotCountAsAbove) {
  auto guarded_target = Probe(L"guarded", true);
  ASSERT_TRUE(guarded_target->Running());
  driver::Pause(500);  // its guard is set
  ASSERT_TRUE(guarded_target->Running());
  // Without the refusal the case would prove nothing.
  ASSERT_EQ(ExitCode(*Probe(L"open " + std::to_wstring(guarded_target->id()), true)), 1u)
      << "the guarded target should refuse the query";
  EXPECT_EQ(Check(guarded_target->id(), /*limited=*/true), 0u);
}

TEST(ElevationTest, AHotKeyAimedAtAnElevatedGameTypesNothingAndTellsTheUserLater) {
  driver::SetNumLock(true);
  const std::wstring folder = driver::FreshFolder(L"elevation");
  driver::Game game(folder);
  ASSERT_TRUE(game.WaitShown());
  driver::Tool tool(folder, Process::LimitedToken());
  ASSERT_TRUE(tool.WaitShown());
  tool.SetText("edTranslated1", driver::Widen("織田"));

  game.Activate();
  ASSERT_EQ(GetForegroundWindow(), game.window());
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD1});
  driver::Pause(1000);
  // Under Wine the bytes would arrive: nothing stops them but the check.
  EXPECT_TRUE(game.Received().empty());
  // The game keeps the focus: the notice waits for the tool to come to the front.
  EXPECT_TRUE(driver::MessageBoxes(tool.process().id()).empty());
  EXPECT_EQ(GetForegroundWindow(), game.window());

  tool.Activate();
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool.process().id());
  ASSERT_FALSE(boxes.empty());
  HWND box = boxes.front();
  EXPECT_EQ(driver::MessageBoxText(box), zuvikan::kElevatedTargetMessage);
  driver::CloseMessageBox(box);
  // Said once: coming back again shows nothing more.
  game.Activate();
  tool.Activate();
  driver::Pause(500);
  EXPECT_TRUE(driver::MessageBoxes(tool.process().id()).empty());
  EXPECT_TRUE(tool.Close());
}

}  // namespace
