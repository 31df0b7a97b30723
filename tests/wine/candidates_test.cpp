// The reading boxes' candidate menu as a person uses it: a right click or the menu key, a
// reading picked from the list, and the box taking it as if it had been typed.
#include <gtest/gtest.h>

#include "driver.h"
#include "ime/standin_registration.h"

using driver::Tool;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

bool ShowsRed(HWND box) { return driver::WindowShowsTextColor(box, kRed); }

class CandidatesTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // Starts the tool from a fresh folder, with a configuration file when `config` is not empty.
  void Start(const std::string& config) {
    if (tool_) tool_->Close();
    const std::wstring folder = driver::FreshFolder(L"candidates");
    if (!config.empty()) driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", config);
    tool_ = std::make_unique<Tool>(folder);
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  void Convert(const std::wstring& family, const std::wstring& given) {
    tool_->SetText("edText1", family);
    tool_->SetText("edText2", given);
    tool_->SetText("edKata1", L"");
    driver::Click(tool_->Control("btnTranslate"));
    ASSERT_TRUE(driver::WaitFor([&] { return !tool_->Text("edKata1").empty(); }, 5000));
  }
  // The tool's popup menu window; the items of another process's menu cannot be read under
  // Wine, so the tests pick them with the keyboard and look at what the box then holds.
  bool MenuOpen() const {
    return driver::FindTopWindow(tool_->process().id(), L"#32768") != nullptr;
  }
  // Opens the box's menu with a right click and picks the candidate at `index` (0 = first).
  void Pick(driver::ControlName box, int index) {
    driver::Click(tool_->Control(box), true);
    ASSERT_TRUE(driver::WaitFor([&] { return MenuOpen(); }, 5000)) << "no menu";
    // A loaded machine showed the menu before it took keys, and a lost VK_DOWN picked the
    // item above: give it a moment.
    driver::Pause(200);
    for (int i = 0; i <= index; ++i) driver::PressKeys({VK_DOWN});
    driver::PressKeys({VK_RETURN});
    ASSERT_TRUE(driver::WaitFor([&] { return !MenuOpen(); }, 3000));
  }
  DWORD Selection(driver::ControlName box) const {
    return static_cast<DWORD>(SendMessageW(tool_->Control(box), EM_GETSEL, 0, 0));
  }
  std::unique_ptr<Tool> tool_;
};

std::wstring W(const char* utf8) { return driver::Widen(utf8); }
// Text as a configuration file holds it on a Chinese system: code page 936.
std::string Gbk(const char* utf8) { return driver::Narrow(W(utf8), 936); }

TEST_F(CandidatesTest, RightClickOffersTheCandidatesAndTheSecondReplacesTheRedBox) {
  // "?" marks a character without a Shift-JIS form: the reading box starts out red.
  Convert(L"吉川?", L"元春");
  HWND box = tool_->Control("edKata1");
  EXPECT_EQ(tool_->Text("edKata1"), W("よしかわ?"));
  driver::Pause(200);
  EXPECT_TRUE(ShowsRed(box));

  Pick("edKata1", 1);
  EXPECT_EQ(tool_->Text("edKata1"), W("きっかわ?"));
  // As after typing: the normal colour, though "?" remains.
  driver::Pause(200);
  EXPECT_FALSE(ShowsRed(box));
  // The other boxes are not touched.
  EXPECT_EQ(tool_->Text("edKata2"), W("もとはる"));

  // The list is in its order: the dictionary's two readings, then the on-reading.
  Pick("edKata1", 0);
  EXPECT_EQ(tool_->Text("edKata1"), W("よしかわ?"));
  Pick("edKata1", 2);
  EXPECT_EQ(tool_->Text("edKata1"), W("きっせん?"));
}

TEST_F(CandidatesTest, SourceLabelsStandInAColumnClearOfTheReadings) {
  // 亮 has five candidates, readings of two to four kana: あきらか is the longest.
  Convert(W("长宗我部"), W("亮"));
  driver::Click(tool_->Control("edKata2"), true);
  ASSERT_TRUE(driver::WaitFor([&] { return MenuOpen(); }, 5000)) << "no menu";
  // The pointer off the menu, so that no item is highlighted.
  SetCursorPos(0, 0);
  driver::Pause(300);
  HWND menu = driver::FindTopWindow(tool_->process().id(), L"#32768");
  // Inside a word glyphs stand a few pixels apart; between a reading and its label there is
  // room for a character.
  const auto lines = driver::TextRuns(menu, 7);
  driver::PressKeys({VK_ESCAPE});
  ASSERT_GE(lines.size(), 5u);
  int column = -1;
  for (size_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    // The reading and the label (after the check mark of the chosen one).
    ASSERT_GE(lines[row].size(), 2u) << "reading and label run together";
    const int label = lines[row].back().first;
    if (column < 0) column = label;
    EXPECT_NEAR(label, column, 3);
  }
}

TEST_F(CandidatesTest, TheHotKeyTypesTheChosenReadingIntoTheGame) {
  driver::SetNumLock(true);
  const std::wstring folder = driver::FreshFolder(L"candidates_game");
  driver::Game game(folder);
  ASSERT_TRUE(game.WaitShown());
  Convert(L"吉川", L"元春");
  Pick("edKata1", 1);
  ASSERT_EQ(tool_->Text("edKata1"), W("きっかわ"));

  // Slot 3 types edKata1: きっかわ is four Shift-JIS characters, eight bytes.
  game.Activate();
  ASSERT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == game.window(); }, 3000));
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD3});
  ASSERT_TRUE(game.WaitReceived(8));
  EXPECT_EQ(game.ReceivedBytes(), "\x82\xab\x82\xc1\x82\xa9\x82\xed");
}

TEST_F(CandidatesTest, AChineseNameIsReadByItsOnReadingsAndTheJapaneseReadingIsNext) {
  Convert(L"諸葛", L"亮");
  EXPECT_EQ(tool_->Text("edKata1"), W("しょかつ"));
  EXPECT_EQ(tool_->Text("edKata2"), W("りょう"));
  Pick("edKata2", 1);
  EXPECT_EQ(tool_->Text("edKata2"), W("あきら"));
  EXPECT_EQ(tool_->Text("edKata1"), W("しょかつ"));
}

TEST_F(CandidatesTest, ThePlayersReadingsComeFirstWrittenAsTheyAreTyped) {
  // 刘 is the simplified form: the table's kanji are converted as the names are.
  Start("reading=" + Gbk("吉川:きっかわ") + "\r\nreading=" + Gbk("刘：リウ") + "\r\n");
  Convert(L"吉川", L"元春");
  EXPECT_EQ(tool_->Text("edKata1"), W("きっかわ"));
  Pick("edKata1", 1);
  EXPECT_EQ(tool_->Text("edKata1"), W("よしかわ"));
  Convert(W("刘"), W("备"));
  EXPECT_EQ(tool_->Text("edTranslated1"), W("劉"));
  EXPECT_EQ(tool_->Text("edKata1"), W("りう"));
  EXPECT_EQ(tool_->Text("edKata2"), W("び"));
}

// The table's kanji are converted with the configuration's options, as the names are: the
// rescued 吴 and the Japanese form of 国分 find their lines.
TEST_F(CandidatesTest, ThePlayersReadingsHoldUnderTheConversionOptions) {
  Start("variant_rescue=1\r\njapanese_forms=1\r\nreading=" + Gbk("吴:くれ") +
        "\r\nreading=" + Gbk("国分:こくぶんじ") + "\r\n");
  Convert(W("吴"), W("国分"));
  EXPECT_EQ(tool_->Text("edTranslated1"), W("呉"));
  EXPECT_EQ(tool_->Text("edKata1"), W("くれ"));
  EXPECT_EQ(tool_->Text("edTranslated2"), W("国分"));
  EXPECT_EQ(tool_->Text("edKata2"), W("こくぶんじ"));
}

TEST_F(CandidatesTest, AMalformedReadingLineIsReportedAtStart) {
  if (tool_) tool_->Close();
  const std::wstring folder = driver::FreshFolder(L"candidates_bad");
  driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", "reading=" + Gbk("吉川") + "\r\n");
  tool_ = std::make_unique<Tool>(folder);
  const DWORD pid = tool_->process().id();
  std::vector<std::wstring> texts;
  ASSERT_TRUE(driver::WaitFor(
      [&] {
        for (HWND box : driver::MessageBoxes(pid)) {
          texts.push_back(driver::MessageBoxText(box));
          driver::CloseMessageBox(box);
        }
        return !texts.empty();
      },
      20000));
  EXPECT_EQ(texts,
            std::vector<std::wstring>{W("ZuvikanConf.txt 第 1 行：'吉川' is not a valid reading\r\n"
                                        "（写法是 reading=名字:假名，假名只能用平假名、片假名和“ー”"
                                        "（ゔ 请写成 ヴ）。）")});
  EXPECT_TRUE(tool_->WaitShown());
}

TEST_F(CandidatesTest, TheInputMethodsReadingComesFirstAndTheBuiltInReadingsFollow) {
  // The automatic choice finds an input method at the next conversion.
  StandInIme ime;
  ime.Script(L"Output", W("よしがわ"));
  Convert(L"吉川", L"元春");
  EXPECT_EQ(tool_->Text("edKata1"), W("よしがわ"));
  Pick("edKata1", 1);
  EXPECT_EQ(tool_->Text("edKata1"), W("よしかわ"));
  Pick("edKata1", 2);
  EXPECT_EQ(tool_->Text("edKata1"), W("きっかわ"));
}

// Once the window waits for input, the tool converts and reads the boxes' names ahead with the
// built-in reader alone: none of it shows, and the input method is asked nothing until the
// player converts.
TEST_F(CandidatesTest, TheWarmUpAtStartShowsNothingAndLeavesTheInputMethodAlone) {
  StandInIme ime;
  ime.Script(L"Output", W("よしがわ"));
  Start("");
  driver::Pause(500);
  EXPECT_EQ(ime.Recorded(L"Opens"), 0u);
  for (driver::ControlName box :
       driver::Controls{"edTranslated1", "edKata1", "edTranslated2", "edKata2", "memTranslated3"}) {
    EXPECT_EQ(tool_->Text(box), L"") << box;
  }
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
  Convert(L"吉川", L"元春");
  EXPECT_EQ(tool_->Text("edKata1"), W("よしがわ"));
  EXPECT_GT(ime.Recorded(L"Opens"), 0u);
}

TEST_F(CandidatesTest, KatakanaReadingsGiveKatakanaCandidates) {
  driver::Click(tool_->Control("rbKata"));
  Convert(L"吉川", L"元春");
  EXPECT_EQ(tool_->Text("edKata1"), W("ヨシカワ"));
  Pick("edKata1", 1);
  EXPECT_EQ(tool_->Text("edKata1"), W("キッカワ"));
}

TEST_F(CandidatesTest, TheMenuKeyOpensItAndTheEditCommandsStayThere) {
  Convert(L"吉川", L"元春");
  driver::Click(tool_->Control("edKata1"));
  ASSERT_TRUE(driver::WaitFor([&] { return tool_->FocusedControl() == "edKata1"; }, 3000));
  const std::wstring reading = tool_->Text("edKata1");
  const DWORD whole = MAKELONG(0, reading.size());

  // Select All, by its accelerator letter.
  driver::PressKeys({VK_APPS});
  ASSERT_TRUE(driver::WaitFor([&] { return MenuOpen(); }, 5000)) << "no menu from the menu key";
  driver::PressKeys({'A'});
  ASSERT_TRUE(driver::WaitFor([&] { return !MenuOpen(); }, 3000));
  EXPECT_EQ(Selection("edKata1"), whole);

  // Copy puts the reading on the clipboard; Delete empties the box; Undo brings it back.
  for (WORD letter : {'C', 'D'}) {
    driver::PressKeys({VK_APPS});
    ASSERT_TRUE(driver::WaitFor([&] { return MenuOpen(); }, 5000));
    driver::PressKeys({letter});
    ASSERT_TRUE(driver::WaitFor([&] { return !MenuOpen(); }, 3000));
  }
  EXPECT_EQ(tool_->Text("edKata1"), L"");
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::wstring copied = data ? static_cast<const wchar_t*>(GlobalLock(data)) : L"";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(copied, reading);

  driver::PressKeys({VK_APPS});
  ASSERT_TRUE(driver::WaitFor([&] { return MenuOpen(); }, 5000));
  driver::PressKeys({'U'});
  ASSERT_TRUE(driver::WaitFor([&] { return !MenuOpen(); }, 3000));
  EXPECT_EQ(tool_->Text("edKata1"), reading);
}

TEST_F(CandidatesTest, OtherBoxesKeepTheEditControlsOwnMenu) {
  Convert(L"吉川", L"元春");
  // The first item there is the edit control's Undo, with nothing to undo: a candidate in its
  // place would replace the kanji.
  driver::Click(tool_->Control("edTranslated1"), true);
  ASSERT_TRUE(driver::WaitFor([&] { return MenuOpen(); }, 5000));
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_RETURN});
  if (MenuOpen()) driver::PressKeys({VK_ESCAPE});
  ASSERT_TRUE(driver::WaitFor([&] { return !MenuOpen(); }, 3000));
  EXPECT_EQ(tool_->Text("edTranslated1"), L"吉川");
}

}  // namespace
