// The settings window: opened from the system menu, a hot key set by pressing it and saved into
// the file with its comments, refusals marked at their controls, the form the hot keys type in,
// a bad line in the middle of the file, a read-only file.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/settings_checks.h"
#include "driver.h"

using driver::Game;
using driver::Tool;
using zuvikan::kSettingsHotKey;
using zuvikan::kSettingsHotKeyMark;

namespace {

const std::string kEnter = "Handle hot key ENTER...";
const WORD kCtrlAlt = HOTKEYF_CONTROL | HOTKEYF_ALT;

// The player's file, as a Chinese Notepad saves it (code page 936).
std::string OldFile() {
  return driver::Narrow(driver::Widen("# 我的设置：第一个热键\r\nhotkey1=ctrl+alt+num1\r\n"
                                      "foo=bar\r\n# 末\r\n"),
                        936);
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver::SetNumLock(true);
    folder_ = driver::FreshFolder(L"settings");
    config_ = folder_ + L"\\ZuvikanConf.txt";
    driver::WriteFileBytes(config_, OldFile());
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  void Start(const Game::Options& game_options = {}) {
    game_ = std::make_unique<Game>(folder_, game_options);
    ASSERT_TRUE(game_->WaitShown());
    tool_ = std::make_unique<Tool>(folder_, folder_ + L"\\tool-stderr.txt",
                                   std::vector<std::wstring>{driver::kTraceEnvironment});
    ASSERT_TRUE(tool_->WaitShown());
    tool_->SetText("edTranslated1", driver::Widen("織田信長"));
  }

  static void SetSlot(HWND dialog, int slot, WORD flags, WORD key) {
    SendMessageW(GetDlgItem(dialog, kSettingsHotKey + slot - 1), HKM_SETHOTKEY,
                 MAKEWORD(key, flags), 0);
  }
  static std::wstring Mark(HWND dialog, int slot) {
    return driver::WindowText(GetDlgItem(dialog, kSettingsHotKeyMark + slot - 1));
  }
  static void Click(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

  // A list-view row's text in another process: the item record and its text buffer live in
  // memory of that process.
  static std::wstring ListText(HWND list, int item, int column) {
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process == nullptr) return L"";
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    LVITEMW record = {};
    record.iSubItem = column;
    record.cchTextMax = 512;
    record.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(record));
    WriteProcessMemory(process, remote, &record, sizeof(record), nullptr);
    SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(remote));
    wchar_t text[512] = {};
    ReadProcessMemory(process, remote + sizeof(record), text, sizeof(text) - sizeof(wchar_t),
                      nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return text;
  }
  static void SelectRow(HWND list, int item) {
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    void* remote =
        VirtualAllocEx(process, nullptr, sizeof(LVITEMW), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    LVITEMW record = {};
    record.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    record.state = LVIS_SELECTED | LVIS_FOCUSED;
    WriteProcessMemory(process, remote, &record, sizeof(record), nullptr);
    SendMessageW(list, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
  }

  size_t Entered() const {
    size_t count = 0;
    for (const std::string& line : tool_->Traces()) count += line == kEnter;
    return count;
  }
  // Presses a combination with the game in front; true when the game got `count` characters
  // more (or, for zero, when a second went by without the tool even seeing the key).
  bool Types(const std::vector<WORD>& keys, size_t count) {
    const size_t before = game_->Received().size();
    const size_t entered = Entered();
    game_->Activate();
    driver::PressKeys(keys);
    if (count == 0) {
      driver::Pause(1000);
      return game_->Received().size() == before && Entered() == entered;
    }
    return game_->WaitReceived(before + count);
  }

  std::wstring folder_, config_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(SettingsTest, SlotSetByPressingIsSavedWithTheCommentsAndTypesAtOnce) {
  Start();
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  HWND slot1 = GetDlgItem(dialog, kSettingsHotKey);
  EXPECT_EQ(SendMessageW(slot1, HKM_GETHOTKEY, 0, 0), MAKEWORD(VK_NUMPAD1, kCtrlAlt));
  driver::Click(slot1);
  driver::PressKeys({VK_CONTROL, VK_MENU, 'Q'});
  ASSERT_EQ(SendMessageW(slot1, HKM_GETHOTKEY, 0, 0), MAKEWORD('Q', kCtrlAlt));
  // The guide's picture of the window, when tools/settings_screenshot.sh asks for it.
  if (const char* picture = std::getenv("ZUVIKAN_SETTINGS_PICTURE")) {
    driver::Pause(500);
    EXPECT_TRUE(driver::ImportWindow(dialog, picture)) << picture;
  }
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));

  EXPECT_EQ(driver::ReadFileBytes(config_),
            driver::Narrow(driver::Widen("# 我的设置：第一个热键\r\nhotkey1=ctrl+alt+q\r\n"
                                         "foo=bar\r\n# 末\r\n"),
                           936));
  EXPECT_EQ(driver::ReadFileBytes(config_ + L".bak"), OldFile());
  // In use at once: the new combination types the box, the old one is gone.
  EXPECT_TRUE(Types({VK_CONTROL, VK_MENU, 'Q'}, 8));
  EXPECT_EQ(game_->ReceivedBytes(), "\x90\x44\x93\x63\x90\x4D\x92\xB7");
  EXPECT_TRUE(Types({VK_CONTROL, VK_MENU, VK_NUMPAD1}, 0));
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

// The control has no Win key: a slot with it shows without it and keeps it while untouched,
// but the combination pressed into it is what is saved, the one it showed too.
TEST_F(SettingsTest, ACombinationPressedIsSavedEvenWhereTheControlShowedItAlready) {
  driver::WriteFileBytes(config_, "hotkey1=ctrl+win+q\r\nhotkey2=ctrl+win+w\r\n");
  Start();
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  EXPECT_EQ(Mark(dialog, 1), L"ctrl+win+q");
  HWND slot1 = GetDlgItem(dialog, kSettingsHotKey);
  ASSERT_EQ(SendMessageW(slot1, HKM_GETHOTKEY, 0, 0), MAKEWORD('Q', HOTKEYF_CONTROL));
  driver::Click(slot1);
  driver::PressKeys({VK_CONTROL, 'Q'});
  EXPECT_TRUE(driver::WaitFor([&] { return Mark(dialog, 1) == L"ctrl+q"; }))
      << driver::Narrow(Mark(dialog, 1));
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(driver::ReadFileBytes(config_), "hotkey1=ctrl+q\r\nhotkey2=ctrl+win+w\r\n");
}

// Any key the system registers can be saved, the moving keys by name (a roster is stepped
// with them) and the others in hexadecimal.
TEST_F(SettingsTest, MovingAndUnnamedKeysAreSavedAsTheFileReadsThem) {
  driver::WriteFileBytes(config_, "hotkey1=ctrl+alt+num1\r\n");
  Start();
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  driver::Click(GetDlgItem(dialog, kSettingsHotKey + 6));  // the roster's next key
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NEXT});
  EXPECT_TRUE(driver::WaitFor([&] { return Mark(dialog, 7) == L"ctrl+alt+page_down"; }))
      << driver::Narrow(Mark(dialog, 7));
  driver::Click(GetDlgItem(dialog, kSettingsHotKey));
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_ADD});  // the keypad's "+"
  EXPECT_TRUE(driver::WaitFor([&] { return Mark(dialog, 1) == L"ctrl+alt+0x6B"; }))
      << driver::Narrow(Mark(dialog, 1));
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  const std::string saved = driver::ReadFileBytes(config_);
  EXPECT_NE(saved.find("hotkey1=ctrl+alt+0x6B\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("roster_next=ctrl+alt+page_down\r\n"), std::string::npos) << saved;
  // The next start reads them back: no error box, and the keys are the tool's.
  ASSERT_TRUE(tool_->Close());
  Start();
  EXPECT_FALSE(RegisterHotKey(nullptr, 0x76, MOD_CONTROL | MOD_ALT, VK_ADD)) << "not registered";
  UnregisterHotKey(nullptr, 0x76);
}

TEST_F(SettingsTest, RefusedCombinationsAreMarkedAtTheirControlsAndNothingIsKept) {
  // Another program holds Ctrl+Alt+W.
  ASSERT_TRUE(RegisterHotKey(nullptr, 0x77, MOD_CONTROL | MOD_ALT, 'W'));
  Start();
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  SetSlot(dialog, 2, kCtrlAlt, 'W');
  SetSlot(dialog, 4, kCtrlAlt, VK_NUMPAD3);  // the same as slot 3
  SetSlot(dialog, 7, kCtrlAlt, VK_NUMPAD5);  // the roster's next key as slot 5
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] {
    return Mark(dialog, 4).find(driver::Widen("相同")) != std::wstring::npos;
  })) << "slot 4 not marked";
  EXPECT_EQ(Mark(dialog, 3), driver::Widen("和“注音2”的组合相同"));
  EXPECT_EQ(Mark(dialog, 7), driver::Widen("和“汉字3（列传）”的组合相同"));
  {
    // The reason runs to a second line, shown whole: no ink on the label's last rows.
    HWND mark = GetDlgItem(dialog, kSettingsHotKeyMark + 6);
    // The label may be painted a moment after its text is set: wait for its two lines of ink.
    EXPECT_TRUE(driver::WaitFor([&] { return driver::TextRuns(mark, 3).size() == 2u; }))
        << driver::TextRuns(mark, 3).size() << " lines of ink";
    RECT rect = {};
    GetWindowRect(mark, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const std::vector<DWORD> pixels = driver::WindowPixels(mark);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width * height));
    const auto ink = [](DWORD p) { return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 600; };
    bool bottom_clear = true;
    for (int y = height - 2; y < height; ++y) {
      for (int x = 0; x < width; ++x) bottom_clear = bottom_clear && !ink(pixels[y * width + x]);
    }
    EXPECT_TRUE(bottom_clear) << "the second line is cut";
  }
  // Beside an unmarked slot, its text as the file writes it; the system is not asked while
  // another fault stands.
  EXPECT_EQ(Mark(dialog, 2), L"ctrl+alt+w");

  SetSlot(dialog, 4, kCtrlAlt, VK_NUMPAD4);
  SendMessageW(GetDlgItem(dialog, zuvikan::kSettingsNoKey + 6), BM_CLICK, 0, 0);  // "无"
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] {
    return Mark(dialog, 2) == driver::Widen("别的程序已占用这个组合");
  })) << "slot 2 not marked";
  EXPECT_EQ(Mark(dialog, 4), L"ctrl+alt+num4");
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_EQ(driver::ReadFileBytes(config_), OldFile());

  // Cancelled: the old hot keys are back.
  Click(dialog, IDCANCEL);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_TRUE(Types({VK_CONTROL, VK_MENU, VK_NUMPAD1}, 8));
  UnregisterHotKey(nullptr, 0x77);
}

// An open roster's list shows its rows converted as the saved options convert them, and its
// export follows: rows converted before the save are converted again.
TEST_F(SettingsTest, SavedOptionsReachTheRowsAnOpenRosterShowed) {
  const std::wstring roster = folder_ + L"\\generals.csv";
  driver::WriteFileBytes(roster, "\xEF\xBB\xBF姓,名\r\n孙,权\r\n里见,义弘\r\n");
  Start();
  tool_->Activate();
  ASSERT_TRUE(driver::DropFile(tool_->window(), tool_->process().id(), roster));
  HWND list = nullptr;
  ASSERT_TRUE(driver::WaitFor([&] {
    HWND window = driver::FindTopWindow(tool_->process().id(), L"TRosterForm");
    list = window ? FindWindowExW(window, nullptr, L"SysListView32", nullptr) : nullptr;
    return list != nullptr && SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 2;
  }));
  // Without name_forms the traditional form of 里 is written.
  ASSERT_TRUE(driver::WaitFor([&] { return ListText(list, 1, 1) == driver::Widen("裏見"); }))
      << driver::Narrow(ListText(list, 1, 1));
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  SendMessageW(GetDlgItem(dialog, zuvikan::kSettingsNameForms), BM_SETCHECK, BST_CHECKED, 0);
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_NE(driver::ReadFileBytes(config_).find("name_forms=true"), std::string::npos)
      << driver::ReadFileBytes(config_);
  EXPECT_TRUE(driver::WaitFor([&] { return ListText(list, 1, 1) == driver::Widen("里見"); }))
      << driver::Narrow(ListText(list, 1, 1));
}

// Phrases and a word of the player's, set in the window: saved as the file's lines and used by
// the next convert.
TEST_F(SettingsTest, PhrasesAndAWordAddedAreSavedAndConvertTheBiography) {
  Start();
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  SendMessageW(GetDlgItem(dialog, zuvikan::kSettingsPhrases), BM_SETCHECK, BST_CHECKED, 0);
  // A word longer than what it becomes is refused at its mark, and not added.
  SetWindowTextW(GetDlgItem(dialog, zuvikan::kSettingsWordFrom), driver::Widen("干吉").c_str());
  SetWindowTextW(GetDlgItem(dialog, zuvikan::kSettingsWordTo), driver::Widen("干").c_str());
  Click(dialog, zuvikan::kSettingsWordAdd);
  HWND words = GetDlgItem(dialog, zuvikan::kSettingsWords);
  ASSERT_TRUE(driver::WaitFor(
      [&] { return !driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsWordMark)).empty(); }));
  EXPECT_EQ(SendMessageW(words, LVM_GETITEMCOUNT, 0, 0), 0);
  SetWindowTextW(GetDlgItem(dialog, zuvikan::kSettingsWordTo), driver::Widen("干吉").c_str());
  Click(dialog, zuvikan::kSettingsWordAdd);
  ASSERT_TRUE(driver::WaitFor([&] { return SendMessageW(words, LVM_GETITEMCOUNT, 0, 0) == 1; }));
  EXPECT_EQ(ListText(words, 0, 0), driver::Widen("干吉"));
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  const std::string file = driver::ReadFileBytes(config_);
  EXPECT_NE(file.find("phrases=true\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find(driver::Narrow(driver::Widen("word=干吉:干吉\r\n"), 936)), std::string::npos)
      << file;
  tool_->SetText("edText3", driver::Widen("孙策杀干吉，皇后"));
  SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  EXPECT_EQ(tool_->Text("memTranslated3"), driver::Widen("孫策殺干吉，皇后"));
}

// One Windows system without a locale emulator: the game runs at the tool's own code page,
// 936. Under Wine "auto" sends UTF-16 units, which the game's window narrows with that code
// page into the name's GBK bytes; "bytes", chosen in the window, delivers the Shift-JIS bytes.
TEST_F(SettingsTest, BytesChosenReachAGameAtTheToolsOwnCodePageExactly) {
  Game::Options options;
  options.code_page = 936;
  Start(options);
  ASSERT_EQ(game_->CodePage(), 936u);
  ASSERT_TRUE(Types({VK_CONTROL, VK_MENU, VK_NUMPAD1}, 8));
  EXPECT_EQ(game_->ReceivedBytes(), "\xBF\x97\xCC\xEF\xD0\xC5\xE9\x4C");

  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  HWND list = GetDlgItem(dialog, zuvikan::kSettingsTypingMessages);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);  // auto: the file has no such line
  ASSERT_EQ(SendMessageW(list, CB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(driver::WindowText(list).rfind(L"bytes", 0), 0u)
      << driver::Narrow(driver::WindowText(list));
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_NE(driver::ReadFileBytes(config_).find("# \xC4\xA9\r\ntyping_messages=bytes\r\n"),
            std::string::npos)
      << driver::ReadFileBytes(config_);
  // In use at once.
  ASSERT_TRUE(Types({VK_CONTROL, VK_MENU, VK_NUMPAD1}, 8));
  EXPECT_EQ(game_->ReceivedBytes().substr(8), "\x90\x44\x93\x63\x90\x4D\x92\xB7");
}

TEST_F(SettingsTest, ChoosingARunningWindowFillsTheGameFields) {
  Game::Options game;
  game.title = L"Picker Game";
  game.window_class = L"PICKER_GAME_WINDOW";
  Start(game);
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  Click(dialog, zuvikan::kSettingsPickWindow);
  HWND picker = nullptr;
  ASSERT_TRUE(driver::WaitFor([&] {
    for (HWND window : driver::MessageBoxes(tool_->process().id())) {
      if (driver::WindowText(window) == driver::Widen("从正在运行的窗口中选择")) picker = window;
    }
    return picker != nullptr;
  })) << "no list of windows";
  HWND list = GetDlgItem(picker, 100);
  const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  int game_row = -1;
  for (int row = 0; row < rows; ++row) {
    EXPECT_NE(ListText(list, row, 2), L"Zuvikan.exe");  // the tool's own windows are left out
    if (ListText(list, row, 1) == L"PICKER_GAME_WINDOW") game_row = row;
  }
  ASSERT_GE(game_row, 0) << rows << " rows, none of the game";
  EXPECT_EQ(ListText(list, game_row, 0), L"Picker Game");
  EXPECT_EQ(ListText(list, game_row, 2), L"Nobu12PK.exe");
  SelectRow(list, game_row);
  PostMessageW(picker, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(picker); }));
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsTargetExe)), L"Nobu12PK.exe");
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsTargetClass)),
            L"PICKER_GAME_WINDOW");
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsTargetTitle)), L"Picker Game");
  Click(dialog, IDCANCEL);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
}

// A bad line in the middle of the file: the start-up stops there, and a window filled from the
// settings in use turned the later lines back to defaults at its save. It reads every other
// line, says which one it could not read, and a save writes only what the player changed; the
// ".bak" stays the file as it was before the first save of the run.
TEST_F(SettingsTest, AfterABadLineTheWindowReadsTheRestAndSavesOnlyWhatWasChanged) {
  const std::string old_file = driver::Narrow(
      driver::Widen("# 我的设置\r\nhotkey1=ctrl+alt+num1\r\ndefault_hira=yes\r\n"
                    "variant_rescue=true\r\nname_forms=true\r\ntarget_exe=game.exe\r\n"
                    "kanji1=织田;丰臣\r\n# 末\r\n"),
      936);
  driver::WriteFileBytes(config_, old_file);
  tool_ = std::make_unique<Tool>(folder_, folder_ + L"\\tool-stderr.txt",
                                 std::vector<std::wstring>{driver::kTraceEnvironment});
  // The start-up's error box for line 3.
  ASSERT_TRUE(driver::WaitFor(
      [&] {
        for (HWND box : driver::MessageBoxes(tool_->process().id())) driver::CloseMessageBox(box);
        return tool_->WaitShown(100);
      },
      20000));

  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  const std::wstring notice = driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsNotice));
  EXPECT_NE(notice.find(driver::Widen("有 1 行没有读入")), std::wstring::npos)
      << driver::Narrow(notice);
  EXPECT_NE(notice.find(driver::Widen("第 3 行：'yes' is not a valid boolean value")),
            std::wstring::npos)
      << driver::Narrow(notice);
  // The lines after the bad one are in the window.
  EXPECT_EQ(IsDlgButtonChecked(dialog, zuvikan::kSettingsVariantRescue), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, zuvikan::kSettingsNameForms), BST_CHECKED);
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsTargetExe)), L"game.exe");
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsPresets)),
            driver::Widen("织田\r\n丰臣\r\n"));
  SetSlot(dialog, 1, kCtrlAlt, 'Q');
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  std::string saved = old_file;
  saved.replace(saved.find("hotkey1=ctrl+alt+num1"), 21, "hotkey1=ctrl+alt+q");
  EXPECT_EQ(driver::ReadFileBytes(config_), saved);
  EXPECT_EQ(driver::ReadFileBytes(config_ + L".bak"), old_file);

  // A second save: its change alone is added, and the ".bak" is still the first file.
  dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  EXPECT_NE(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsNotice)).find(L"3"),
            std::wstring::npos);
  SendMessageW(GetDlgItem(dialog, zuvikan::kSettingsRandom), BM_SETCHECK, BST_CHECKED, 0);
  Click(dialog, IDOK);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(driver::ReadFileBytes(config_), saved + "default_random=true\r\n");
  EXPECT_EQ(driver::ReadFileBytes(config_ + L".bak"), old_file);
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

TEST_F(SettingsTest, ReadOnlyFileGivesTheMessageAndKeepsTheSettingsInUse) {
  ASSERT_TRUE(SetFileAttributesW(config_.c_str(), FILE_ATTRIBUTE_READONLY));
  Start();
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  SetSlot(dialog, 1, kCtrlAlt, 'Q');
  Click(dialog, IDOK);
  HWND box = nullptr;
  ASSERT_TRUE(driver::WaitFor([&] {
    for (HWND window : driver::MessageBoxes(tool_->process().id())) {
      if (window != dialog) box = window;
    }
    return box != nullptr;
  })) << "no message";
  const std::wstring message = driver::MessageBoxText(box);
  EXPECT_NE(message.find(driver::Widen("无法保存设置文件")), std::wstring::npos)
      << driver::Narrow(message);
  EXPECT_NE(message.find(config_), std::wstring::npos) << driver::Narrow(message);
  // It says the file is read-only and how to clear that, in sentences of one full stop each.
  EXPECT_NE(message.find(driver::Widen("只读")), std::wstring::npos) << driver::Narrow(message);
  EXPECT_NE(message.find(driver::Widen("属性")), std::wstring::npos) << driver::Narrow(message);
  EXPECT_EQ(message.find(driver::Widen("。。")), std::wstring::npos) << driver::Narrow(message);
  driver::CloseMessageBox(box);
  EXPECT_TRUE(IsWindow(dialog));
  Click(dialog, IDCANCEL);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));

  SetFileAttributesW(config_.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(driver::ReadFileBytes(config_), OldFile());
  EXPECT_EQ(GetFileAttributesW((config_ + L".bak").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(Types({VK_CONTROL, VK_MENU, VK_NUMPAD1}, 8));
  EXPECT_TRUE(Types({VK_CONTROL, VK_MENU, 'Q'}, 0));
}

}  // namespace
