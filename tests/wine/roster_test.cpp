// The roster: opened by a drop and by the configuration, stepped through from the game with its
// hot key, typed into the game, its progress kept across a restart, and its results exported.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/settings_checks.h"
#include "driver.h"

using driver::Game;
using driver::Tool;

namespace {

const wchar_t kRosterClass[] = L"TRosterForm";

// Row 2 carries its own readings; row 1's biography runs over two lines.
const std::string kRoster =
    "\xEF\xBB\xBF"
    "姓,名,列传,读音1,读音2\r\n"
    "曹,操,\"字孟德\r\n沛国谯人\",,\r\n"
    "\r\n"
    "织田,信长,尾张之主,おだ,のぶなが\r\n"
    "孙,权,字仲谋,,\r\n";

bool CaptionHas(HWND window, const std::wstring& part) {
  return driver::WindowText(window).find(part) != std::wstring::npos;
}

class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver::SetNumLock(true);
    folder_ = driver::FreshFolder(L"roster");
    roster_ = folder_ + L"\\generals.csv";
    driver::WriteFileBytes(roster_, kRoster);
    game_ = std::make_unique<Game>(folder_);
    ASSERT_TRUE(game_->WaitShown());
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  void StartTool() {
    tool_ = std::make_unique<Tool>(folder_);
    ASSERT_TRUE(tool_->WaitShown());
  }
  HWND RosterWindow() const {
    HWND window = nullptr;
    driver::WaitFor([&] {
      window = driver::FindTopWindow(tool_->process().id(), kRosterClass);
      return window != nullptr;
    });
    return window;
  }
  // Presses a hot key with the game in front and waits for the main caption to say `part`.
  void PressWithGameInFront(WORD key, const std::wstring& part) {
    game_->Activate();
    ASSERT_EQ(GetForegroundWindow(), game_->window());
    driver::PressKeys({VK_CONTROL, VK_MENU, key});
    ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), part); }))
        << driver::Narrow(driver::WindowText(tool_->window()));
    EXPECT_EQ(GetForegroundWindow(), game_->window()) << "the game keeps the focus";
  }
  // Types a slot into the game and returns what arrived.
  std::string TypeSlot(int slot, size_t bytes) {
    const size_t before = game_->ReceivedBytes().size();
    game_->Activate();
    driver::PressKeys({VK_CONTROL, VK_MENU, static_cast<WORD>(VK_NUMPAD0 + slot)});
    EXPECT_TRUE(game_->WaitReceived(before + bytes));
    return game_->ReceivedBytes().substr(before);
  }
  // Exports as a player does: Tab from the list to the button, Enter, Enter in the save dialog
  // on the name it offers. The file once it holds `last_row`.
  std::string Export(HWND list_window, const std::string& last_row) const {
    SetForegroundWindow(list_window);
    EXPECT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == list_window; }));
    driver::PressKeys({VK_TAB});
    driver::PressKeys({VK_RETURN});
    const std::vector<HWND> dialogs = driver::WaitForMessageBoxes(tool_->process().id());
    if (dialogs.empty()) return "(no save dialog)";
    SetForegroundWindow(dialogs[0]);
    driver::Pause(500);
    driver::PressKeys({VK_RETURN});
    const std::wstring exported = folder_ + L"\\generals_结果.csv";
    std::string csv;
    EXPECT_TRUE(driver::WaitFor([&] {
      csv = driver::ReadFileBytes(exported);
      return csv.find(last_row) != std::string::npos;
    })) << csv;
    return csv;
  }
  std::wstring ProgressFile() const { return roster_ + L".progress"; }
  // Waits for a message box of the tool, returns its text and closes it.
  std::wstring NextMessage() const {
    const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
    if (boxes.empty()) return L"(no message)";
    const std::wstring text = driver::MessageBoxText(boxes[0]);
    driver::CloseMessageBox(boxes[0]);
    // The next box may follow at once: wait for this one alone to go.
    driver::WaitFor([&] { return !IsWindow(boxes[0]); });
    // The box's owner is activated as it goes, and under Wine that can come a moment later:
    // let it come before the test puts the game in front.
    driver::WaitFor(
        [&] {
          DWORD owner = 0;
          GetWindowThreadProcessId(GetForegroundWindow(), &owner);
          return owner == tool_->process().id();
        },
        2000);
    return text;
  }

  std::wstring folder_, roster_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(RosterTest, DroppedRosterStepsFromTheGameTypesAndKeepsProgress) {
  StartTool();
  EXPECT_EQ(driver::FindTopWindow(tool_->process().id(), kRosterClass), nullptr);
  // Without a roster its keys are free for other programs.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_NUMPAD6));
  UnregisterHotKey(nullptr, 1);
  // The system's drag and drop reaches only a window that takes files; the drop below is posted.
  EXPECT_NE(GetWindowLongW(tool_->window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  EXPECT_NE(GetWindowLongW(list_window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 1/3"; }))
      << driver::Narrow(driver::WindowText(list_window));
  // The list opens on the screen and clear of the main window's boxes, although this screen
  // has room for a window of its full height on no side.
  RECT main_rect = {}, list_rect = {}, both = {};
  GetWindowRect(tool_->window(), &main_rect);
  GetWindowRect(list_window, &list_rect);
  EXPECT_FALSE(IntersectRect(&both, &main_rect, &list_rect));
  EXPECT_GE(list_rect.top, 0);
  EXPECT_LE(list_rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  HWND list = FindWindowExW(list_window, nullptr, L"SysListView32", nullptr);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_FALSE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_NUMPAD6)) << "the tool has it";
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
  // The first row is loaded and converted: its biography keeps its line break.
  EXPECT_EQ(tool_->Text("edText1"), L"曹");
  EXPECT_EQ(tool_->Text("edText3"), L"字孟德\r\n沛国谯人");
  EXPECT_EQ(tool_->Text("edTranslated1"), L"曹");

  PressWithGameInFront(VK_NUMPAD6, L"名单 2/3");
  EXPECT_EQ(tool_->Text("edText1"), L"织田");
  EXPECT_EQ(tool_->Text("edTranslated2"), L"信長");
  EXPECT_TRUE(driver::WaitFor([&] {
    return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == 1;
  }));
  EXPECT_EQ(driver::WindowText(list_window), L"名单 2/3");
  // Slot 1 types row 2's family name as Shift-JIS; slot 3 its own reading.
  EXPECT_EQ(TypeSlot(1, 4), "\x90\x44\x93\x63");  // 織田
  EXPECT_EQ(TypeSlot(3, 4), "\x82\xA8\x82\xBE");  // おだ
  // The row counts as typed once each of its five results was.
  driver::Pause(500);
  EXPECT_NE(driver::ReadFileBytes(ProgressFile()).find("typed=\r\n"), std::string::npos)
      << driver::ReadFileBytes(ProgressFile());
  EXPECT_EQ(TypeSlot(2, 4), "\x90\x4D\x92\xB7");  // 信長
  EXPECT_EQ(TypeSlot(4, 8).size(), 8u);           // のぶなが
  EXPECT_EQ(TypeSlot(5, 8).size(), 8u);           // 尾張之主
  EXPECT_TRUE(driver::WaitFor([&] {
    return driver::ReadFileBytes(ProgressFile()).find("typed=2\r\n") != std::string::npos;
  })) << driver::ReadFileBytes(ProgressFile());
  EXPECT_NE(driver::ReadFileBytes(ProgressFile()).find("current=2\r\n"), std::string::npos);

  // A file that is not text: one message naming it and its line, and the roster stays.
  const std::wstring bad = folder_ + L"\\picture.csv";
  driver::WriteFileBytes(bad, std::string("GIF89a\0\0\x01", 9));
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), bad));
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
  ASSERT_FALSE(boxes.empty());
  const std::wstring message = driver::MessageBoxText(boxes[0]);
  EXPECT_NE(message.find(L"名单“" + bad + L"”第 1 行不是文字"), std::wstring::npos)
      << driver::Narrow(message);
  driver::CloseMessageBox(boxes[0]);
  EXPECT_EQ(tool_->Text("edText1"), L"织田");
  EXPECT_TRUE(CaptionHas(tool_->window(), L"名单 2/3"));

  // Closing the roster window closes the roster: its keys go, the caption is the tool's own.
  PostMessageW(list_window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(list_window); }));
  EXPECT_TRUE(driver::WaitFor([&] { return !CaptionHas(tool_->window(), L"名单"); }));
  EXPECT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_NUMPAD6));
  UnregisterHotKey(nullptr, 1);
  EXPECT_EQ(tool_->Text("edText1"), L"织田") << "the boxes keep the last row";
}

// The tool itself holds the combination: the note names the line that has it, and the other
// roster key works.
TEST_F(RosterTest, ARosterKeyAlikeASlotNamesThatSlot) {
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", "roster_prev=ctrl+alt+num5\r\n");
  StartTool();
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  const std::wstring said = NextMessage();
  EXPECT_NE(said.find(driver::Widen(
                "名单热键 roster_prev=ctrl+alt+num5 和 hotkey5 的组合相同，无法注册。")),
            std::wstring::npos)
      << driver::Narrow(said);
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/3");
}

// The roster's first row replaces the input boxes: what the player typed there goes only when
// he says so.
TEST_F(RosterTest, OpeningOverThePlayersOwnTextAsksFirst) {
  StartTool();
  tool_->SetText("edText1", L"上杉");
  const auto answer_drop = [&](int button) {
    ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
    const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
    ASSERT_EQ(boxes.size(), 1u) << "no question";
    EXPECT_NE(driver::MessageBoxText(boxes[0]).find(driver::Widen("要打开名单吗")),
              std::wstring::npos);
    PostMessageW(boxes[0], WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(boxes[0], button)));
    ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(boxes[0]); }));
  };
  answer_drop(IDNO);
  driver::Pause(500);
  EXPECT_EQ(tool_->Text("edText1"), L"上杉");
  EXPECT_EQ(driver::FindTopWindow(tool_->process().id(), kRosterClass), nullptr);
  answer_drop(IDYES);
  ASSERT_NE(RosterWindow(), nullptr);
  EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text("edText1") == L"曹"; }));
  // The row it loaded is no text of the player's: the next roster opens without a question.
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  driver::Pause(1000);
  EXPECT_TRUE(driver::WaitForMessageBoxes(tool_->process().id(), 500).empty());
}

// From the game the player never sees a red box: a text with the marker goes only on a second
// press of its key, and the tool tells him why the first did nothing.
TEST_F(RosterTest, ATextWithTheMarkerIsTypedOnlyOnASecondPress) {
  StartTool();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  ASSERT_NE(RosterWindow(), nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), L"名单 1/3"); }));
  ASSERT_NE(tool_->Text("memTranslated3").find(L'?'), std::wstring::npos) << "谯 has no form";
  game_->Activate();
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD5});
  driver::Pause(1500);
  EXPECT_TRUE(game_->ReceivedBytes().empty());
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD5});
  ASSERT_TRUE(driver::WaitFor([&] {
    const std::string received = game_->ReceivedBytes();
    return received.size() >= 3 && received.compare(received.size() - 3, 3, "?\x90\x6C") == 0;
  })) << "the biography ends in ?人";
  tool_->Activate();
  const std::wstring notice = NextMessage();
  EXPECT_NE(notice.find(driver::Widen("“汉字3”里有 ?")), std::wstring::npos)
      << driver::Narrow(notice);
}

// A slot taken by another program is refused again when the settings window is cancelled: the
// open roster still gets its own keys back.
TEST_F(RosterTest, CancelledSettingsGiveTheRosterItsKeysBackPastATakenSlot) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 3, MOD_CONTROL | MOD_ALT, VK_NUMPAD3));
  struct Release {
    ~Release() { UnregisterHotKey(nullptr, 3); }
  } release;
  tool_ = std::make_unique<Tool>(folder_);
  EXPECT_NE(NextMessage().find(L"hotkey3=ctrl+alt+num3"), std::wstring::npos);
  ASSERT_TRUE(tool_->WaitShown());
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), L"名单 1/3"); }));
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  const std::wstring said = NextMessage();
  EXPECT_NE(said.find(L"hotkey3=ctrl+alt+num3"), std::wstring::npos) << driver::Narrow(said);
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/3");
}

TEST_F(RosterTest, ConfiguredRosterContinuesWhereItStoppedAndExports) {
  driver::WriteFileBytes(ProgressFile(), "current=2\r\ntyped=1\r\n");
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt",
                         "roster=generals.csv\r\ngame_notice=false\r\n");
  StartTool();
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 2/3"; }))
      << driver::Narrow(driver::WindowText(list_window));
  EXPECT_EQ(tool_->Text("edText1"), L"织田");
  EXPECT_EQ(tool_->Text("edKata2"), L"のぶなが");

  PressWithGameInFront(VK_NUMPAD6, L"名单 3/3");
  // game_notice=false: no strip in front of the game.
  driver::Pause(500);
  EXPECT_EQ(driver::FindTopWindow(tool_->process().id(), L"TZuvikanGameNotice"), nullptr);
  EXPECT_EQ(tool_->Text("edText1"), L"孙");
  PressWithGameInFront(VK_NUMPAD6, L"已是最后一个");
  EXPECT_EQ(tool_->Text("edText1"), L"孙");
  PressWithGameInFront(VK_NUMPAD0, L"名单 2/3");
  EXPECT_EQ(tool_->Text("edText1"), L"织田");

  // Export: the save dialog offers "<roster>_结果.csv" beside the roster.
  ASSERT_NE(FindWindowExW(list_window, nullptr, L"Button", L"导出结果…"), nullptr);
  const std::string csv = Export(list_window, "\r\n3,");
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF序号,中文姓,中文名,姓,名,读音1,读音2,列传,状态\r\n", 0), 0u)
      << csv;
  EXPECT_NE(csv.find("\r\n2,织田,信长,織田,信長,おだ,のぶなが,尾張之主,正常\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\n1,曹,操,曹,操,"), std::string::npos) << csv;
}

// Stepping and typing from the game, a strip in front of it names the general and warns in red;
// it takes no focus and goes again.
TEST_F(RosterTest, AStripInFrontOfTheGameNamesTheGeneralAndGoes) {
  StartTool();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  ASSERT_NE(RosterWindow(), nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), L"名单 1/3"); }));
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/3");
  HWND strip = nullptr;
  ASSERT_TRUE(driver::WaitFor([&] {
    strip = driver::FindTopWindow(tool_->process().id(), L"TZuvikanGameNotice");
    return strip != nullptr && IsWindowVisible(strip);
  })) << "no strip";
  EXPECT_EQ(driver::WindowText(strip), driver::Widen("名单 2/3 织田信长"));
  const LONG_PTR style = GetWindowLongPtrW(strip, GWL_EXSTYLE);
  EXPECT_NE(style & WS_EX_TOPMOST, 0);
  EXPECT_NE(style & WS_EX_TRANSPARENT, 0) << "clicks go through to the game";
  EXPECT_NE(style & WS_EX_NOACTIVATE, 0);
  EXPECT_EQ(GetForegroundWindow(), game_->window());
  EXPECT_TRUE(driver::WaitFor([&] { return !IsWindowVisible(strip); }, 6000)) << "it stays";
  // Back on row 1, whose biography holds a "?": typing a name part shows it with the warning.
  PressWithGameInFront(VK_NUMPAD0, L"名单 1/3");
  TypeSlot(1, 2);
  EXPECT_TRUE(driver::WaitFor([&] {
    return IsWindowVisible(strip) &&
           driver::WindowText(strip) == driver::Widen("名单 1/3 曹操\r\n有 ?：汉字3");
  })) << driver::Narrow(driver::WindowText(strip));
  EXPECT_EQ(GetForegroundWindow(), game_->window());
}

// A result corrected by hand stays with its row: stepping away and back brings it back, and the
// export has it.
TEST_F(RosterTest, ResultsCorrectedByHandStayWithTheirRowAndAreExported) {
  StartTool();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), L"名单 1/3"); }));
  tool_->SetText("edKata1", driver::Widen("そうそう"));
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/3");
  EXPECT_EQ(tool_->Text("edKata1"), L"おだ");
  PressWithGameInFront(VK_NUMPAD0, L"名单 1/3");
  EXPECT_EQ(tool_->Text("edKata1"), driver::Widen("そうそう"));
  const std::string csv = Export(list_window, "\r\n3,");
  EXPECT_NE(csv.find("\r\n1,曹,操,曹,操,そうそう,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("结果已手改"), std::string::npos) << csv;
}

// The progress knows the rows by their names: a general put in at the top of the sheet between
// two sessions moves neither the loaded row nor the typed marks.
TEST_F(RosterTest, ProgressFollowsItsRowsWhereAnEditOfTheSheetMovedThem) {
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", "roster=generals.csv\r\n");
  StartTool();
  ASSERT_NE(RosterWindow(), nullptr);
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/3");
  for (const auto& [slot, bytes] : {std::pair{1, 4}, {2, 4}, {3, 4}, {4, 8}, {5, 8}}) {
    EXPECT_EQ(TypeSlot(slot, bytes).size(), static_cast<size_t>(bytes)) << "slot " << slot;
  }
  ASSERT_TRUE(driver::WaitFor([&] {
    return driver::ReadFileBytes(ProgressFile()).find("typed=2\r\n") != std::string::npos;
  }));
  ASSERT_TRUE(tool_->Close());

  std::string edited = kRoster;
  edited.insert(edited.find("\r\n") + 2, "刘,备,字玄德,,\r\n");
  driver::WriteFileBytes(roster_, edited);
  StartTool();
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  EXPECT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 3/4"; }))
      << driver::Narrow(driver::WindowText(list_window));
  EXPECT_EQ(tool_->Text("edText1"), L"织田");
  // Written back for the sheet as it now stands.
  const std::string progress = driver::ReadFileBytes(ProgressFile());
  EXPECT_NE(progress.find("current=3\r\ntyped=3\r\n"), std::string::npos) << progress;
  EXPECT_NE(progress.find("typed_row=1\t织田\t信长\r\n"), std::string::npos) << progress;
}

// With reading_source=ime and no input method every row once exported as "?" / "有?" without a
// word: a row that fails to convert exports no result, its state says why, and the export's
// message names the rows.
TEST_F(RosterTest, RowsThatFailToConvertExportNoResultAndSayWhy) {
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt",
                         "reading_source=ime\r\nroster=generals.csv\r\n");
  StartTool();
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  // Loading the first row fails as the convert button would.
  EXPECT_NE(NextMessage(), L"(no message)");
  const std::string csv = Export(list_window, "\r\n3,");
  const std::wstring said = NextMessage();
  EXPECT_NE(said.find(L"其中 3 个武将没有转换成功"), std::wstring::npos) << driver::Narrow(said);
  EXPECT_NE(said.find(L"第 2 个（织田信长）："), std::wstring::npos) << driver::Narrow(said);
  for (const char* row : {"\r\n1,曹,操,,,,,,", "\r\n2,织田,信长,,,,,,", "\r\n3,孙,权,,,,,,"}) {
    const size_t at = csv.find(row);
    ASSERT_NE(at, std::string::npos) << row << "\n" << csv;
    const std::string state = csv.substr(at + strlen(row), 20);
    EXPECT_TRUE(state.rfind("转换失败：", 0) == 0 || state.rfind("\"转换失败：", 0) == 0) << csv;
  }
  EXPECT_EQ(csv.find("有?"), std::string::npos) << csv;
}

// A spreadsheet's own columns beside the five are not read, a reading cell that is no kana is
// not taken (the list and the export say so), and the row's own reading follows the katakana
// choice as the computed one does.
TEST_F(RosterTest, OwnReadingsFollowKatakanaAndCellsThatAreNoKanaAreNotTaken) {
  driver::WriteFileBytes(roster_,
                         "\xEF\xBB\xBF姓,名,列传,读音1,读音2,统率,武力\r\n"
                         "孙,权,字仲谋,,,70,65\r\n"
                         "织田,信长,尾张之主,おだ,95,88,90\r\n");
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt",
                         "default_hira=false\r\nroster=generals.csv\r\n");
  StartTool();
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 1/2"; }))
      << driver::Narrow(driver::WindowText(list_window));
  EXPECT_EQ(tool_->Text("edText1"), L"孙");
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
  HWND list = FindWindowExW(list_window, nullptr, L"SysListView32", nullptr);
  EXPECT_TRUE(driver::WaitFor([&] { return driver::WindowShowsTextColor(list, RGB(255, 0, 0)); }))
      << "the row with a reading set aside shows red";
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/2");
  EXPECT_EQ(tool_->Text("edText1"), L"织田");
  EXPECT_EQ(tool_->Text("edKata1"), driver::Widen("オダ"));
  const std::wstring computed = tool_->Text("edKata2");
  EXPECT_FALSE(computed.empty());
  EXPECT_EQ(computed.find(L"95"), std::wstring::npos);
  const std::string csv = Export(list_window, "\r\n2,");
  EXPECT_NE(csv.find("\r\n2,织田,信长,織田,信長,オダ," + driver::Narrow(computed) +
                     ",尾張之主,正常；读音2“95”不是假名，没有采用\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\n1,孙,权,孫,權,"), std::string::npos) << csv;
}

// The kana buttons change what the list shows at once: the rows on screen are painted again in
// the new kana, not only rows painted later.
TEST_F(RosterTest, TheKanaChoiceRepaintsTheRowsOnScreen) {
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", "roster=generals.csv\r\n");
  StartTool();
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 1/3"; }));
  HWND list = FindWindowExW(list_window, nullptr, L"SysListView32", nullptr);
  tool_->Activate();
  // The focus goes to the buttons before the picture is taken, so that only the kana differ.
  const auto click = [](HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
    driver::Pause(700);
  };
  click(tool_->Control("rbHira"));
  const std::vector<DWORD> hiragana = driver::WindowPixels(list);
  click(tool_->Control("rbKata"));
  ASSERT_TRUE(tool_->Checked("rbKata"));
  EXPECT_TRUE(driver::WaitFor([&] { return driver::WindowPixels(list) != hiragana; }, 3000))
      << "the rows still show hiragana";
  click(tool_->Control("rbHira"));
  EXPECT_TRUE(driver::WaitFor([&] { return driver::WindowPixels(list) == hiragana; }, 3000));
}

// With name_forms, a row the list converts reads as the convert command reads it once loaded:
// from the proper-names dictionary (吉川 of the Mōri is きっかわ).
TEST_F(RosterTest, RowsTheListConvertsReadAsTheLoadedRow) {
  driver::WriteFileBytes(roster_, "\xEF\xBB\xBF曹,操\r\n吉川,元春\r\n");
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt",
                         "name_forms=true\r\nroster=generals.csv\r\n");
  StartTool();
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 1/2"; }));
  const std::string csv = Export(list_window, "\r\n2,");
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/2");
  const std::string loaded = "\r\n2,吉川,元春," + driver::Narrow(tool_->Text("edTranslated1")) +
                             "," + driver::Narrow(tool_->Text("edTranslated2")) + "," +
                             driver::Narrow(tool_->Text("edKata1")) + "," +
                             driver::Narrow(tool_->Text("edKata2")) + ",,";
  EXPECT_EQ(tool_->Text("edKata1"), driver::Widen("きっかわ"));
  EXPECT_NE(csv.find(loaded), std::string::npos) << csv << "\nloaded: " << loaded;
}

TEST_F(RosterTest, SystemMenuOpensItRowsShowTheirStateAndADeletedRosterIsSaid) {
  // Hangul has no Shift-JIS form: that row shows red. 吴 has one only as its Japanese form 呉,
  // which the rescue takes: that row shows blue.
  driver::WriteFileBytes(roster_, "\xEF\xBB\xBF曹,操\r\n한,국\r\n孙,权\r\n吴,国\r\n");
  driver::WriteFileBytes(folder_ + L"\\ZuvikanConf.txt", "variant_rescue=true\r\n");
  StartTool();
  tool_->Activate();
  driver::PressKeys({VK_MENU, VK_SPACE});
  driver::PressKeys({'L'});
  HWND dialog = nullptr;
  ASSERT_TRUE(driver::WaitFor([&] {
    for (HWND box : driver::MessageBoxes(tool_->process().id())) {
      if (driver::WindowText(box) == L"打开名单") dialog = box;
    }
    return dialog != nullptr;
  }));
  SetForegroundWindow(dialog);
  driver::Pause(300);
  driver::TypeText(roster_);
  driver::PressKeys({VK_RETURN});
  HWND list_window = RosterWindow();
  ASSERT_NE(list_window, nullptr);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 1/4"; }));
  HWND list = FindWindowExW(list_window, nullptr, L"SysListView32", nullptr);
  EXPECT_TRUE(driver::WaitFor([&] { return driver::WindowShowsTextColor(list, RGB(255, 0, 0)); }))
      << "the row with \"?\" shows red";
  EXPECT_TRUE(driver::WaitFor([&] { return driver::WindowShowsTextColor(list, RGB(0, 0, 255)); }))
      << "the rescued row shows blue";

  // Enter in the list loads the row under the cursor.
  SetForegroundWindow(list_window);
  driver::WaitFor([&] { return GetForegroundWindow() == list_window; });
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_RETURN});
  ASSERT_TRUE(driver::WaitFor([&] { return driver::WindowText(list_window) == L"名单 2/4"; }));
  EXPECT_EQ(tool_->Text("edText1"), L"한");
  EXPECT_EQ(tool_->Text("edTranslated1"), L"?");

  // The roster goes while open: its rows still load, and the tool says the progress stops.
  ASSERT_TRUE(DeleteFileW(roster_.c_str()));
  PressWithGameInFront(VK_NUMPAD6, L"名单 3/4");
  EXPECT_EQ(tool_->Text("edTranslated1"), L"孫");
  tool_->Activate();
  const std::wstring said = NextMessage();
  EXPECT_NE(said.find(L"已被删除或移走"), std::wstring::npos) << driver::Narrow(said);
  EXPECT_NE(driver::ReadFileBytes(ProgressFile()).find("current=2\r\n"), std::string::npos);
}

TEST_F(RosterTest, DamagedAndLockedProgressAreSaidAndTheRowsStillLoad) {
  driver::WriteFileBytes(ProgressFile(), "current=3\r\ntyped=1-\r\n");
  StartTool();
  tool_->Activate();
  // Another program holds the "next" key: the roster opens all the same, and the note says so.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_NUMPAD6));
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  const std::wstring damaged = NextMessage();
  UnregisterHotKey(nullptr, 1);
  EXPECT_NE(damaged.find(L"进度文件“" + ProgressFile() + L"”第 2 行已损坏"), std::wstring::npos)
      << driver::Narrow(damaged);
  EXPECT_NE(damaged.find(L"名单热键 roster_next 无法注册"), std::wstring::npos)
      << driver::Narrow(damaged);
  // The good line before the damage holds, and the file is written anew.
  EXPECT_TRUE(CaptionHas(tool_->window(), L"名单 3/3"));
  EXPECT_EQ(tool_->Text("edText1"), L"孙");
  EXPECT_NE(driver::ReadFileBytes(ProgressFile()).find("current=3\r\ntyped=\r\n"),
            std::string::npos);

  // Another program holds the progress file: reading and writing it are both said, once each.
  HANDLE lock = CreateFileW(ProgressFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  // Dropped on the roster window this time: it opens the same way.
  ASSERT_TRUE(driver::DropFile(RosterWindow(), tool_->process().id(), roster_));
  std::wstring said = NextMessage();
  said += NextMessage();
  CloseHandle(lock);
  EXPECT_NE(said.find(L"无法写入进度文件“" + ProgressFile() + L"”"), std::wstring::npos)
      << driver::Narrow(said);
  EXPECT_NE(said.find(L"无法读取文件“" + ProgressFile() + L"”"), std::wstring::npos)
      << driver::Narrow(said);
  EXPECT_EQ(tool_->Text("edText1"), L"曹");
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

// A roster with a bad row is read without it: its progress file, whose marks may lie on the row
// left out, is left as it was while that roster is open, and the message says so.
TEST_F(RosterTest, ARosterReadInPartLeavesItsProgressFileAsItWas) {
  driver::WriteFileBytes(roster_,
                         "\xEF\xBB\xBF曹,操\r\n织田,信长\r\n1,2,3,4,5,6\r\n孙,权\r\n吴,国\r\n");
  const std::string saved = "current=1\r\ntyped=1,3-4\r\n";
  driver::WriteFileBytes(ProgressFile(), saved);
  StartTool();
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  // The bad row is left out and named; the rows after it are read.
  const std::wstring said = NextMessage();
  EXPECT_NE(said.find(driver::Widen("里有 1 行没有读入：第 3 行（12）多于 5 栏")),
            std::wstring::npos)
      << driver::Narrow(said);
  EXPECT_NE(said.find(L"其余 4 个武将都已读入。这次不记录进度，进度文件保持原样。"),
            std::wstring::npos)
      << driver::Narrow(said);
  ASSERT_TRUE(CaptionHas(tool_->window(), L"名单 1/4"))
      << driver::Narrow(driver::WindowText(tool_->window()));
  EXPECT_EQ(driver::ReadFileBytes(ProgressFile()), saved);

  // Loading the next row and typing it write nothing either.
  PressWithGameInFront(VK_NUMPAD6, L"名单 2/4");
  EXPECT_EQ(TypeSlot(1, 4), "\x90\x44\x93\x63");  // 織田
  EXPECT_EQ(tool_->Text("edText1"), L"织田");     // answered once the hot key's work is done
  EXPECT_EQ(driver::ReadFileBytes(ProgressFile()), saved);
  PressWithGameInFront(VK_NUMPAD6, L"名单 3/4");
  EXPECT_EQ(tool_->Text("edText1"), L"孙") << "the row after the bad one";
}

// A read-only progress file is the player's to keep: it is not written, the message names it
// once, and the rows still load and step.
TEST_F(RosterTest, AReadOnlyProgressFileIsSaidAndKeptAsItWas) {
  const std::string saved = "current=2\r\ntyped=1\r\n";
  driver::WriteFileBytes(ProgressFile(), saved);
  ASSERT_TRUE(SetFileAttributesW(ProgressFile().c_str(), FILE_ATTRIBUTE_READONLY));
  StartTool();
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  const std::wstring said = NextMessage();
  EXPECT_NE(said.find(L"无法写入进度文件“" + ProgressFile() + L"”"), std::wstring::npos)
      << driver::Narrow(said);
  EXPECT_NE(said.find(L"只读"), std::wstring::npos) << driver::Narrow(said);
  EXPECT_NE(said.find(L"属性"), std::wstring::npos) << driver::Narrow(said);
  EXPECT_EQ(said.find(L"。。"), std::wstring::npos) << driver::Narrow(said);
  EXPECT_TRUE(CaptionHas(tool_->window(), L"名单 2/3"));
  PressWithGameInFront(VK_NUMPAD6, L"名单 3/3");
  EXPECT_EQ(tool_->Text("edText1"), L"孙");
  // A second notice would wait for the tool to come to the front.
  tool_->Activate();
  driver::Pause(1000);
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty()) << "said once";
  SetFileAttributesW(ProgressFile().c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(driver::ReadFileBytes(ProgressFile()), saved);
}

// Progress is written beside its file and moved over it, so a write that fails halfway leaves
// the old progress whole. Writing in place would change the data under a second name of the
// file (a hard link) as well; replacing leaves it, and no temporary file stays behind.
TEST_F(RosterTest, ProgressIsReplacedWholeNotOverwrittenInPlace) {
  const std::string saved = "current=2\r\ntyped=1\r\n";
  driver::WriteFileBytes(ProgressFile(), saved);
  const std::wstring twin = folder_ + L"\\twin.bytes";
  ASSERT_TRUE(CreateHardLinkW(twin.c_str(), ProgressFile().c_str(), nullptr));
  StartTool();
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), L"名单 2/3"); }));
  PressWithGameInFront(VK_NUMPAD6, L"名单 3/3");
  EXPECT_TRUE(driver::WaitFor([&] {
    return driver::ReadFileBytes(ProgressFile()).find("current=3\r\n") != std::string::npos;
  })) << driver::ReadFileBytes(ProgressFile());
  EXPECT_EQ(driver::ReadFileBytes(twin), saved);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder_ + L"\\zuv*.tmp").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "a temporary file is left";
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

// The settings window holds every hot key released until it closes: a roster dropped on the
// roster window meanwhile gets its keys as the window closes, whether saved or cancelled, and
// its own keys are not taken for another program's.
TEST_F(RosterTest, ARosterOpenedWhileTheSettingsWindowIsOpenGetsItsKeysAsItCloses) {
  StartTool();
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster_));
  HWND list_window = RosterWindow();
  ASSERT_TRUE(driver::WaitFor([&] { return CaptionHas(tool_->window(), L"名单 1/3"); }));
  // Each drop opens the roster again where it stopped; the roster's key then steps one row on.
  const struct {
    int button;
    const wchar_t* stepped_to;
  } closings[] = {{IDCANCEL, L"名单 2/3"}, {IDOK, L"名单 3/3"}};
  for (const auto& closing : closings) {
    const int button = closing.button;
    SCOPED_TRACE(button == IDOK ? "saved" : "cancelled");
    HWND dialog = tool_->OpenSettings();
    ASSERT_NE(dialog, nullptr) << "no settings window";
    // The roster window stays enabled beside the settings window: a drop there replaces it.
    const HWND old_list_window = list_window;
    ASSERT_TRUE(driver::DropFile(old_list_window, tool_->process().id(), roster_));
    ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(old_list_window); }));
    list_window = RosterWindow();
    ASSERT_NE(list_window, nullptr);
    PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
    ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }))
        << driver::Narrow(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsHotKeyMark + 6)));
    driver::Pause(500);
    EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty())
        << driver::Narrow(NextMessage());
    PressWithGameInFront(VK_NUMPAD6, closing.stepped_to);
    tool_->Activate();
  }
}

}  // namespace
