// A second start of the tool: it brings the running copy forward and ends, and the running
// copy keeps the hot keys.
#include <gtest/gtest.h>

#include "driver.h"

using driver::Game;
using driver::Process;
using driver::Tool;

namespace {

TEST(SingleInstanceTest, SecondStartBringsTheRunningCopyForwardAndEnds) {
  driver::SetNumLock(true);
  const std::wstring folder = driver::FreshFolder(L"single_instance");
  Game game(folder);
  ASSERT_TRUE(game.WaitShown());
  Tool tool(folder);
  ASSERT_TRUE(tool.WaitShown());
  tool.SetText("edTranslated1", L"abc");
  game.Activate();
  ASSERT_EQ(GetForegroundWindow(), game.window());

  // From another folder too: one copy per user, wherever it was started from.
  const std::wstring other = driver::FreshFolder(L"single_instance_other");
  Process second(driver::CopyProgram(L"Zuvikan.exe", other));
  EXPECT_TRUE(second.WaitExit(10000));
  DWORD exit_code = 1;
  GetExitCodeProcess(second.handle(), &exit_code);
  EXPECT_EQ(exit_code, 0u);
  EXPECT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == tool.window(); }, 3000));
  EXPECT_TRUE(driver::MessageBoxes(tool.process().id()).empty());
  EXPECT_TRUE(driver::MessageBoxes(second.id()).empty());

  // The running copy still holds the hot keys and types what it shows.
  game.Activate();
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD1});
  ASSERT_TRUE(game.WaitReceived(3));
  EXPECT_EQ(game.ReceivedBytes(), "abc");
  EXPECT_TRUE(tool.Close());
}

// An open roster adds its row to the running copy's caption; a window of another class with
// the tool's caption is no copy of the tool.
TEST(SingleInstanceTest, SecondStartFindsTheRunningCopyWithARosterOpen) {
  const std::wstring folder = driver::FreshFolder(L"single_instance_roster");
  driver::WriteFileBytes(folder + L"\\generals.csv", "\xEF\xBB\xBF姓,名\r\n织田,信长\r\n");
  driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", "roster=generals.csv\r\n");
  Game game(folder);
  ASSERT_TRUE(game.WaitShown());
  Tool tool(folder);
  ASSERT_TRUE(tool.WaitShown());
  const std::wstring own_caption = driver::Widen(zuvikan::kMainFormSpec.caption);
  ASSERT_TRUE(driver::WaitFor([&] {
    const std::wstring caption = driver::WindowText(tool.window());
    return caption.rfind(own_caption, 0) == 0 && caption.find(L"织田信长") != std::wstring::npos;
  })) << driver::Narrow(driver::WindowText(tool.window()));
  HWND decoy = CreateWindowExW(0, L"STATIC", driver::WindowText(tool.window()).c_str(),
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 0, 300, 150, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  game.Activate();
  ASSERT_EQ(GetForegroundWindow(), game.window());

  Process second(
      driver::CopyProgram(L"Zuvikan.exe", driver::FreshFolder(L"single_instance_roster_other")));
  EXPECT_TRUE(second.WaitExit(10000));
  // The main window, or the roster's window it owns if that was the last one active.
  EXPECT_TRUE(driver::WaitFor(
      [&] {
        DWORD pid = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &pid);
        return pid == tool.process().id();
      },
      3000));
  DestroyWindow(decoy);
  EXPECT_TRUE(tool.Close());
}

// A running copy that shows an error box at its start: the second start brings the box up.
TEST(SingleInstanceTest, SecondStartShowsTheRunningCopysMessageBox) {
  const std::wstring folder = driver::FreshFolder(L"single_instance_box");
  driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", "hotkey1=ctrl+bogus\r\n");
  Tool tool(folder);
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool.process().id(), 20000);
  ASSERT_FALSE(boxes.empty());
  // Something else in front, as when the player looks for the tool and starts it again.
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 0,
                               300, 150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  ASSERT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == other; }, 3000));
  Process second(
      driver::CopyProgram(L"Zuvikan.exe", driver::FreshFolder(L"single_instance_box_other")));
  EXPECT_TRUE(second.WaitExit(10000));
  EXPECT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == boxes[0]; }, 3000));
  DestroyWindow(other);
  driver::CloseMessageBox(boxes[0]);
  ASSERT_TRUE(tool.WaitShown());
  EXPECT_TRUE(tool.Close());
}

}  // namespace
