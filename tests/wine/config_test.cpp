// The configuration file beside the exe, as the user meets it: caption, options, hot keys,
// the preset menu of edText1, the one error box a bad file gives, and the settings window
// starting from the file as it stands.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings_checks.h"
#include "driver.h"

using driver::Tool;

namespace {

const wchar_t kConfigName[] = L"ZuvikanConf.txt";

// Chinese text as the file holds it on a Chinese system: code page 936 bytes.
std::string Gbk(const char* utf8) {
  const std::wstring wide = driver::Widen(utf8);
  int n = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), &out[0], n, nullptr,
                      nullptr);
  return out;
}

// True when another program holds the combination: our own registration is refused.
bool HotKeyTaken(UINT modifiers, UINT key) {
  if (RegisterHotKey(nullptr, 0x7000, modifiers, key)) {
    UnregisterHotKey(nullptr, 0x7000);
    return false;
  }
  return true;
}

std::wstring SystemText(DWORD code) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() <= L' ' || text.back() == L'.')) text.pop_back();
  return text;
}

// The popup menu the tool shows, or null.
HWND ShownMenu(Tool& tool) {
  HWND menu = nullptr;
  driver::WaitFor([&] { return (menu = driver::FindTopWindow(tool.process().id(), L"#32768")); },
                  3000);
  return menu;
}

int MenuHeight(HWND menu) {
  RECT rect;
  GetWindowRect(menu, &rect);
  return rect.bottom - rect.top;
}

void CloseMenu(Tool& tool) {
  driver::PressKeys({VK_ESCAPE});
  driver::WaitFor([&] { return !driver::FindTopWindow(tool.process().id(), L"#32768"); }, 3000);
}

class ConfigTest : public ::testing::Test {
 protected:
  // Starts the tool from a fresh folder that holds `config` (no file when null).
  void Start(const std::wstring& folder_name, const std::string* config) {
    folder_ = driver::FreshFolder(folder_name);
    if (config != nullptr) driver::WriteFileBytes(folder_ + L"\\" + kConfigName, *config);
    tool_ = std::make_unique<Tool>(folder_);
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  // Waits for the window, answering the error boxes shown before it; gives their texts.
  std::vector<std::wstring> ShowAnsweringBoxes() {
    std::vector<std::wstring> texts;
    const DWORD pid = tool_->process().id();
    EXPECT_TRUE(driver::WaitFor(
        [&] {
          for (HWND box : driver::MessageBoxes(pid)) {
            texts.push_back(driver::MessageBoxText(box));
            driver::CloseMessageBox(box);
          }
          return driver::FindTopWindow(pid, L"TMainForm") != nullptr;
        },
        20000));
    EXPECT_TRUE(tool_->WaitShown());
    driver::Pause(300);
    for (HWND box : driver::MessageBoxes(pid)) texts.push_back(driver::MessageBoxText(box));
    return texts;
  }
  std::wstring folder_;
  std::unique_ptr<Tool> tool_;
};

TEST_F(ConfigTest, ConfiguredValuesTakeEffect) {
  const std::string config =
      "hotkey_switch=scroll_lock\r\n"
      "default_hira=false\r\n"
      "default_random=1\r\n"
      "hotkey1=ctrl+alt+a\r\n"
      "kanji1=" +
      Gbk("甲乙;丙丁") + "\r\n";
  Start(L"config_values", &config);
  EXPECT_TRUE(ShowAnsweringBoxes().empty());
  EXPECT_EQ(tool_->Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (scroll_lock)"));
  EXPECT_TRUE(tool_->Checked("rbKata"));
  EXPECT_FALSE(tool_->Checked("rbHira"));
  EXPECT_TRUE(tool_->Checked("cbRandomHira"));
  // Slot 1 moved from Ctrl+Alt+NumPad1 to Ctrl+Alt+A; slot 6 from Pause to Scroll Lock.
  EXPECT_TRUE(HotKeyTaken(MOD_CONTROL | MOD_ALT, 'A'));
  EXPECT_FALSE(HotKeyTaken(MOD_CONTROL | MOD_ALT, VK_NUMPAD1));
  EXPECT_TRUE(HotKeyTaken(MOD_CONTROL | MOD_ALT, VK_NUMPAD2));
  EXPECT_TRUE(HotKeyTaken(0, VK_SCROLL));
  EXPECT_FALSE(HotKeyTaken(0, VK_PAUSE));

  // Ctrl+Alt+A types slot 1's box into the game in front.
  tool_->SetText("edTranslated1", L"Oda");
  driver::Game game(folder_);
  ASSERT_TRUE(game.WaitShown());
  game.Activate();
  driver::PressKeys({VK_CONTROL, VK_MENU, 'A'});
  ASSERT_TRUE(game.WaitReceived(3));
  EXPECT_EQ(game.ReceivedBytes(), "Oda");
}

TEST_F(ConfigTest, PresetMenuFillsTheFirstBox) {
  // A lone "-" is a separator line, as the menu's conventions have it.
  const std::string config = "kanji1=" + Gbk("甲乙;-;丙丁;;") + "\r\n";
  Start(L"config_presets", &config);
  EXPECT_TRUE(ShowAnsweringBoxes().empty());
  tool_->Activate();
  const std::wstring text2 = tool_->Text("edText2");

  // A box without presets keeps its standard menu, which is taller than the two presets.
  driver::Click(tool_->Control("edText2"), true);
  HWND standard = ShownMenu(*tool_);
  ASSERT_NE(standard, nullptr);
  const int standard_height = MenuHeight(standard);
  CloseMenu(*tool_);

  // Part of the text selected: the preset replaces all of it, and nothing else changes.
  tool_->SetText("edText1", L"abcdef");
  SendMessageW(tool_->Control("edText1"), EM_SETSEL, 2, 4);
  driver::Click(tool_->Control("edText1"), true);
  HWND menu = ShownMenu(*tool_);
  ASSERT_NE(menu, nullptr);
  EXPECT_LT(MenuHeight(menu), standard_height);
  RECT rect;
  GetWindowRect(menu, &rect);
  SetCursorPos((rect.left + rect.right) / 2, rect.bottom - 8);  // the last item
  driver::Pause(100);
  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
  EXPECT_TRUE(
      driver::WaitFor([&] { return tool_->Text("edText1") == driver::Widen("丙丁"); }, 3000))
      << driver::Narrow(tool_->Text("edText1"));
  EXPECT_EQ(tool_->Text("edText2"), text2);
  EXPECT_EQ(tool_->Text("edTranslated1"), L"");
  EXPECT_EQ(tool_->Text("edKata1"), L"");

  // The context-menu key opens the presets too; the second step passes over the separator.
  tool_->SetText("edText1", L"x");
  driver::Click(tool_->Control("edText1"));
  driver::PressKeys({VK_APPS});
  ASSERT_NE(ShownMenu(*tool_), nullptr);
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_RETURN});
  EXPECT_TRUE(
      driver::WaitFor([&] { return tool_->Text("edText1") == driver::Widen("丙丁"); }, 3000))
      << driver::Narrow(tool_->Text("edText1"));
}

TEST_F(ConfigTest, NoNamesLeaveTheStandardMenu) {
  const std::string config = "kanji1=;\r\nkanji1=\r\n";
  Start(L"config_no_names", &config);
  EXPECT_TRUE(ShowAnsweringBoxes().empty());
  tool_->Activate();
  driver::Click(tool_->Control("edText2"), true);
  HWND standard = ShownMenu(*tool_);
  ASSERT_NE(standard, nullptr);
  const int standard_height = MenuHeight(standard);
  CloseMenu(*tool_);
  driver::Click(tool_->Control("edText1"), true);
  HWND menu = ShownMenu(*tool_);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(MenuHeight(menu), standard_height);
  CloseMenu(*tool_);
}

TEST_F(ConfigTest, BadLineGivesOneBoxAndStopsTheFirstShowing) {
  // Line 3 is refused; the presets of line 1 stay, line 2's option is set but not applied,
  // and line 4 is never read.
  const std::string config = "kanji1=" + Gbk("甲;乙") +
                             "\r\n"
                             "default_random=1\r\n"
                             "default_hira=" +
                             Gbk("是") +
                             "\r\n"
                             "hotkey1=ctrl+alt+a\r\n";
  Start(L"config_bad_line", &config);
  const std::vector<std::wstring> boxes = ShowAnsweringBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], driver::Widen("ZuvikanConf.txt 第 3 行：'是' is not a valid boolean value"
                                    "\r\n（这里只能写 true 或 false。）"));
  EXPECT_EQ(tool_->Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (%s)"));
  EXPECT_TRUE(tool_->Checked("rbHira"));
  EXPECT_FALSE(tool_->Checked("cbRandomHira"));
  // No hot key at all, not even the defaults.
  for (UINT key = VK_NUMPAD1; key <= VK_NUMPAD5; ++key) {
    EXPECT_FALSE(HotKeyTaken(MOD_CONTROL | MOD_ALT, key)) << key;
  }
  EXPECT_FALSE(HotKeyTaken(0, VK_PAUSE));
  EXPECT_FALSE(HotKeyTaken(MOD_CONTROL | MOD_ALT, 'A'));

  tool_->Activate();
  driver::Click(tool_->Control("edText1"), true);
  HWND menu = ShownMenu(*tool_);
  ASSERT_NE(menu, nullptr);
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_RETURN});
  EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text("edText1") == driver::Widen("乙"); }, 3000))
      << driver::Narrow(tool_->Text("edText1"));
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

// The start-up stops at the bad line, so the settings in use lack the lines after it; a window
// that started from them dropped the second preset and the game's name at the next save.
TEST_F(ConfigTest, SettingsWindowKeepsWhatFollowsABadLineAndShowsHandEdits) {
  const std::string head = "kanji1=" + Gbk("甲") + "\r\ndefault_hira=";
  const std::string tail = "\r\nkanji1=" + Gbk("乙") + "\r\ntarget_exe=game.exe\r\n";
  const std::string bad = head + Gbk("是") + tail;
  Start(L"config_settings_bad_line", &bad);
  ASSERT_EQ(ShowAnsweringBoxes().size(), 1u);
  const std::wstring path = folder_ + L"\\" + kConfigName;
  using zuvikan::kSettingsHotKey;

  // The bad line still there: the window reads the lines after it and names it.
  HWND dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsTargetExe)), L"game.exe");
  const std::wstring notice = driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsNotice));
  EXPECT_NE(notice.find(driver::Widen("第 2 行：'是' is not a valid boolean value")),
            std::wstring::npos)
      << driver::Narrow(notice);
  PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(driver::ReadFileBytes(path), bad);
  EXPECT_EQ(GetFileAttributesW((path + L".bak").c_str()), INVALID_FILE_ATTRIBUTES);

  // Mended by hand while the tool runs: the window starts from the whole file, and a save keeps
  // the lines after the mended one.
  const std::string mended = head + "false" + tail;
  driver::WriteFileBytes(path, mended);
  dialog = tool_->OpenSettings();
  ASSERT_NE(dialog, nullptr) << "no settings window";
  EXPECT_EQ(GetDlgItem(dialog, zuvikan::kSettingsNotice), nullptr) << "nothing left to say";
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsTargetExe)), L"game.exe");
  EXPECT_EQ(driver::WindowText(GetDlgItem(dialog, zuvikan::kSettingsPresets)),
            driver::Widen("甲\r\n乙\r\n"));
  EXPECT_EQ(IsDlgButtonChecked(dialog, zuvikan::kSettingsKata), BST_CHECKED);
  SendMessageW(GetDlgItem(dialog, kSettingsHotKey), HKM_SETHOTKEY,
               MAKEWORD('Q', HOTKEYF_CONTROL | HOTKEYF_ALT), 0);
  PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(driver::WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(driver::ReadFileBytes(path), mended + "hotkey1=ctrl+alt+q\r\n");
  // In use at once, the mended line's option too.
  EXPECT_TRUE(tool_->Checked("rbKata"));
  EXPECT_TRUE(HotKeyTaken(MOD_CONTROL | MOD_ALT, 'Q'));
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

TEST_F(ConfigTest, FileHeldForWritingGivesTheOpenError) {
  const std::string config = "default_hira=false\r\n";
  folder_ = driver::FreshFolder(L"config_held");
  const std::wstring path = folder_ + L"\\" + kConfigName;
  driver::WriteFileBytes(path, config);
  HANDLE held = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  tool_ = std::make_unique<Tool>(folder_);
  const std::vector<std::wstring> boxes = ShowAnsweringBoxes();
  CloseHandle(held);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            L"Cannot open file \"" + path + L"\". " + SystemText(ERROR_SHARING_VIOLATION));
  EXPECT_TRUE(tool_->Checked("rbHira"));
  EXPECT_EQ(tool_->Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (%s)"));
}

TEST_F(ConfigTest, ReadingSourceReachesTheConversion) {
  // No input method is installed here: chosen outright, its absence is the convert's error.
  const std::string config = "reading_source=ime\r\n";
  Start(L"config_reading_source", &config);
  EXPECT_TRUE(ShowAnsweringBoxes().empty());
  PostMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
  const std::vector<HWND> boxes = driver::WaitForMessageBoxes(tool_->process().id());
  ASSERT_FALSE(boxes.empty());
  HWND box = boxes.front();
  std::wstring expected = SystemText(static_cast<DWORD>(CO_E_CLASSSTRING));
  if (expected.empty()) expected = L"OLE error 800401F3";
  EXPECT_EQ(driver::MessageBoxText(box), expected);
  driver::CloseMessageBox(box);
}

TEST_F(ConfigTest, BinaryFileEndsInThePrefixAndOneMessage) {
  // Megabytes without a line end, bytes that are no valid DBCS text, then a zero byte.
  std::string config = "kanji1=" + Gbk("甲乙") + "\r\ntarget_window_text=";
  unsigned seed = 12345;
  for (int i = 0; i < 4 * 1024 * 1024; ++i) {
    seed = seed * 1103515245u + 12345u;
    char byte = static_cast<char>(seed >> 16);
    if (byte == 0 || byte == '\r' || byte == '\n') byte = '\x81';
    config += byte;
  }
  config += "\ndefault_hira=\x81\xFF\xFE\n";
  config += std::string(1, '\0') + "hotkey1=ctrl+alt+a\n";
  Start(L"config_binary", &config);
  const std::vector<std::wstring> boxes = ShowAnsweringBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The bad bytes come out as the code page makes them; the message's own text stays whole.
  const char bad[] = "\x81\xFF\xFE";
  wchar_t widened[8];
  const int length = MultiByteToWideChar(936, 0, bad, 3, widened, 8);
  EXPECT_EQ(boxes[0],
            driver::Widen("ZuvikanConf.txt 第 3 行：'") + std::wstring(widened, length) +
                driver::Widen("' is not a valid boolean value\r\n（这里只能写 true 或 false。）"));
  EXPECT_TRUE(tool_->process().Running());
  EXPECT_FALSE(HotKeyTaken(MOD_CONTROL | MOD_ALT, 'A'));
  tool_->Activate();
  driver::Click(tool_->Control("edText1"), true);
  ASSERT_NE(ShownMenu(*tool_), nullptr);
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_RETURN});
  EXPECT_TRUE(
      driver::WaitFor([&] { return tool_->Text("edText1") == driver::Widen("甲乙"); }, 3000));
}

// The sample as a player's editor saves it in UTF-8 (Windows line ends, with or without the
// byte order mark), its reading example switched on.
std::string SampleInUtf8(bool mark) {
  const wchar_t* unix_path = _wgetenv(L"ZUVIKAN_SAMPLE_SOURCE");
  if (unix_path == nullptr) return "";
  std::wstring path = L"Z:" + std::wstring(unix_path);  // Wine's drive Z: is the Unix root
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  const std::string source = driver::ReadFileBytes(path);
  std::string text = mark ? "\xEF\xBB\xBF" : "";
  for (char c : source) {
    if (c == '\n') text += '\r';
    text += c;
  }
  const std::string example = "#reading=" + driver::Narrow(driver::Widen("吉川:きっかわ"));
  const size_t at = text.find(example);
  if (at == std::string::npos) return "";
  return text.erase(at, 1);
}

// Notepad's "Unicode": UTF-16 little-endian with its mark; or its "Unicode big endian".
std::string AsUtf16(const std::string& utf8, bool big_endian) {
  const std::wstring wide = L"\xFEFF" + driver::Widen(utf8);
  std::string bytes(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
  for (size_t i = 0; big_endian && i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

TEST_F(ConfigTest, SampleSavedAsUtf8OrUtf16OfEitherByteOrderReadsItsReadingAndPresets) {
  const struct {
    const char* name;
    const wchar_t* folder;
    bool mark, utf16, big_endian;
  } forms[] = {
      {"UTF-8 without the byte order mark", L"config_utf8", false, false, false},
      {"UTF-8 with it", L"config_utf8_mark", true, false, false},
      {"UTF-16", L"config_utf16", false, true, false},
      {"UTF-16 big-endian", L"config_utf16_be", false, true, true},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    std::string config = SampleInUtf8(form.mark);
    ASSERT_FALSE(config.empty()) << "no sample with its reading example";
    if (form.utf16) config = AsUtf16(config, form.big_endian);
    Start(form.folder, &config);
    EXPECT_TRUE(ShowAnsweringBoxes().empty());
    EXPECT_EQ(tool_->Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (break)"));
    // The second preset, not its UTF-8 bytes read through code page 936.
    tool_->Activate();
    tool_->SetText("edText1", L"x");
    driver::Click(tool_->Control("edText1"), true);
    ASSERT_NE(ShownMenu(*tool_), nullptr);
    driver::PressKeys({VK_DOWN});
    driver::PressKeys({VK_DOWN});
    driver::PressKeys({VK_RETURN});
    EXPECT_TRUE(
        driver::WaitFor([&] { return tool_->Text("edText1") == driver::Widen("丰臣"); }, 3000))
        << driver::Narrow(tool_->Text("edText1"));
    // The player's reading comes first (the built-in one is よしかわ).
    tool_->SetText("edText1", driver::Widen("吉川"));
    SendMessageW(tool_->Control("btnTranslate"), BM_CLICK, 0, 0);
    EXPECT_EQ(tool_->Text("edKata1"), driver::Widen("きっかわ"));
    tool_->Close();
    tool_.reset();
  }
}

TEST_F(ConfigTest, ErrorBoxNamesTheFileAndLineAndFullWidthEqualsCounts) {
  const std::string config =
      "hotkey_switch\xA3\xBDscroll_lock\r\n"  // "＝" in code page 936
      "# hot keys\r\n"
      "hotkey1 = ctrl+alt+num1\r\n";
  Start(L"config_line_number", &config);
  const std::vector<std::wstring> boxes = ShowAnsweringBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            driver::Widen("ZuvikanConf.txt 第 3 行：' ' is not a valid integer value"
                          "\r\n（hotkey 后面要紧跟一个 1 到 6 的数字，例如 hotkey1=。）"));
  tool_->Close();
  tool_.reset();
  const std::string fixed = "hotkey_switch\xA3\xBDscroll_lock\r\n";
  Start(L"config_full_width_equals", &fixed);
  EXPECT_TRUE(ShowAnsweringBoxes().empty());
  EXPECT_EQ(tool_->Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (scroll_lock)"));
  EXPECT_TRUE(HotKeyTaken(0, VK_SCROLL));
}

// Run alone under a locale whose ANSI code page lacks 中 (Wine names files outside ASCII
// only under an installed locale, and the Chinese one is not installed here).
TEST(ConfigFolderTest, FolderNameOutsideTheAnsiCodePage) {
  const std::wstring name = L"config_\x4E2D";
  BOOL lossy = FALSE;
  char narrow[64];
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), -1, narrow, sizeof(narrow),
                      nullptr, &lossy);
  ASSERT_TRUE(lossy) << "the ANSI code page " << GetACP() << " holds the folder's name";
  const std::wstring folder = driver::FreshFolder(name);
  driver::WriteFileBytes(folder + L"\\" + kConfigName, "hotkey_switch=scroll_lock\r\n");
  Tool tool(folder);
  ASSERT_TRUE(tool.WaitShown());
  EXPECT_TRUE(driver::MessageBoxes(tool.process().id()).empty());
  EXPECT_EQ(tool.Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (scroll_lock)"));
  EXPECT_TRUE(tool.Close());
}

TEST_F(ConfigTest, FolderNamedLikeTheFileIsNoFile) {
  folder_ = driver::FreshFolder(L"config_folder");
  CreateDirectoryW((folder_ + L"\\" + kConfigName).c_str(), nullptr);
  tool_ = std::make_unique<Tool>(folder_);
  EXPECT_TRUE(ShowAnsweringBoxes().empty());
  EXPECT_EQ(tool_->Text("btnSwitchForeWnd"), driver::Widen("输入器<->游戏切换 (break)"));
}

}  // namespace
