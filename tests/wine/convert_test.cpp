// The convert command as a person uses it: typed names, the convert button, the result boxes
// and their colours.
#include <gtest/gtest.h>

#include "core/utf.h"
#include "driver.h"
#include "win32/os_error.h"

using driver::Tool;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class ConvertTest : public ::testing::Test {
 protected:
  // The configuration file the tool finds beside it; none by default.
  virtual std::string Config() const { return ""; }
  void SetUp() override {
    const std::wstring folder = driver::FreshFolder(L"convert");
    if (!Config().empty()) driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", Config());
    tool_ = std::make_unique<Tool>(folder);
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  // Empties the box, then types the text into it key by key.
  void TypeInto(driver::ControlName name, const std::wstring& text) {
    tool_->SetText(name, L"");
    driver::Click(tool_->Control(name));
    ASSERT_TRUE(driver::WaitFor([&] { return tool_->FocusedControl() == name; }, 3000)) << name;
    driver::TypeText(text);
    ASSERT_EQ(tool_->Text(name), text) << name;
  }
  void Convert(driver::ControlName box, const std::wstring& expected) {
    driver::Click(tool_->Control("btnTranslate"));
    EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text(box) == expected; }, 5000))
        << box << " holds " << driver::Narrow(tool_->Text(box));
  }
  bool ShowsRed(driver::ControlName name) {
    return driver::WindowShowsTextColor(tool_->Control(name), kRed);
  }
  // The text is in the box before the box has been painted again in its colour.
  bool TurnsRed(driver::ControlName name) {
    return driver::WaitFor([&] { return ShowsRed(name); }, 3000);
  }
  std::unique_ptr<Tool> tool_;
};

TEST_F(ConvertTest, TypedNameComesBackInTraditionalKanji) {
  TypeInto("edText1", L"织田信长");
  tool_->SetText("edText2", L"");
  // Only the last of two line breaks is dropped before the biography is converted.
  tool_->SetText("edText3", L"信长\r\n\r\n");
  tool_->SetText("edTranslated2", L"old");
  tool_->SetText("edKata2", L"old");
  Convert("edTranslated1", L"織田信長");
  EXPECT_EQ(tool_->Text("memTranslated3"), L"信長\r\n");
  // An empty name part gives empty boxes in the normal colour.
  EXPECT_EQ(tool_->Text("edTranslated2"), L"");
  EXPECT_EQ(tool_->Text("edKata2"), L"");
  EXPECT_FALSE(tool_->Text("edKata1").empty());
  EXPECT_FALSE(ShowsRed("edTranslated1"));
  EXPECT_FALSE(ShowsRed("memTranslated3"));
  // Ready for the next name.
  EXPECT_EQ(tool_->FocusedControl(), "edText1");
  EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
}

TEST_F(ConvertTest, MarkerTurnsTheBoxRedUntilTheUserEditsIt) {
  // 䶮 has a Shift-JIS form neither as typed nor in traditional form; a typed "?" is the
  // marker itself.
  TypeInto("edText1", L"刘\u4DAE");
  TypeInto("edText2", L"?");
  tool_->SetText("edText3", L"信长");
  Convert("edTranslated1", L"劉?");
  EXPECT_EQ(tool_->Text("edTranslated2"), L"?");
  EXPECT_TRUE(TurnsRed("edTranslated1"));
  EXPECT_TRUE(TurnsRed("edTranslated2"));
  EXPECT_FALSE(ShowsRed("memTranslated3"));
  driver::SaveScreenshot(tool_->window(), driver::BinDir() + L"convert_red.bmp");

  // The first edit turns the box back, though "?" remains; the other box stays red.
  driver::Click(tool_->Control("edTranslated1"));
  driver::PressKeys({VK_END});
  driver::TypeText(L"x");
  EXPECT_EQ(tool_->Text("edTranslated1"), L"劉?x");
  EXPECT_TRUE(driver::WaitFor([&] { return !ShowsRed("edTranslated1"); }, 3000));
  EXPECT_TRUE(ShowsRed("edTranslated2"));

  // The next conversion colours afresh.
  Convert("edTranslated2", L"?");
  EXPECT_TRUE(TurnsRed("edTranslated1"));
  EXPECT_EQ(tool_->Text("edTranslated1"), L"劉?");
}

TEST_F(ConvertTest, RandomReadingsAreKatakanaAndNeverRed) {
  TypeInto("edText1", L"?");
  tool_->SetText("edText2", L"");
  driver::Click(tool_->Control("cbRandomHira"));
  ASSERT_TRUE(tool_->Checked("cbRandomHira"));
  ASSERT_TRUE(tool_->Checked("rbHira"));  // the option wins over the radio buttons
  Convert("edTranslated1", L"?");
  const std::wstring reading = tool_->Text("edKata1");
  ASSERT_EQ(reading.size(), 1u);  // one unit of text, one katakana
  EXPECT_GE(reading[0], L'\u30A1');
  EXPECT_LE(reading[0], L'\u30F5');
  EXPECT_TRUE(TurnsRed("edTranslated1"));
  EXPECT_FALSE(ShowsRed("edKata1"));
}

// The first box takes the focus with its text selected, at start and after a convert: the next
// name typed replaces the last instead of running into it.
TEST_F(ConvertTest, TheNextNameTypedReplacesTheLast) {
  ASSERT_TRUE(driver::WaitFor([&] { return tool_->FocusedControl() == "edText1"; }, 3000))
      << tool_->FocusedControl();
  ASSERT_EQ(tool_->Text("edText1"), L"织田");
  auto holds = [&](const std::wstring& name) {
    return driver::WaitFor([&] { return tool_->Text("edText1") == name; }, 3000);
  };
  driver::TypeText(L"上杉");
  EXPECT_TRUE(holds(L"上杉")) << driver::Narrow(tool_->Text("edText1"));
  Convert("edTranslated1", L"上杉");
  ASSERT_EQ(tool_->FocusedControl(), "edText1");
  driver::TypeText(L"武田");
  EXPECT_TRUE(holds(L"武田")) << driver::Narrow(tool_->Text("edText1"));
  Convert("edTranslated1", L"武田");
}

// The biography's box is written with its drawing held and repainted once: afterwards it shows
// what a full repaint shows, scroll bar included, whether the bar changed, stayed alike, or the
// user had scrolled the box before a convert that left its text as it was.
TEST_F(ConvertTest, TheBiographyBoxShowsWhatAFullRepaintShows) {
  std::wstring long_text, long_kanji, other_text, other_kanji;
  for (int i = 0; i < 40; ++i) {
    long_text += L"织田信长，";
    long_kanji += L"織田信長，";
    other_text += L"诸葛亮，";
    other_kanji += L"諸葛亮，";
  }
  struct Case {
    const char* what;
    std::wstring biography, kanji;
    int scrolled_lines;  // by the user before the convert
  };
  const Case cases[] = {
      {"a text taller than the box: the bar gets its thumb", long_text, long_kanji, 0},
      {"the same text again, the box scrolled down first", long_text, long_kanji, 3},
      {"a text that fits: the bar loses its thumb", L"信长", L"信長", 0},
      {"another tall text of other lines", other_text, other_kanji, 0},
  };
  HWND memo = tool_->Control("memTranslated3");
  auto settled_pixels = [&] {
    WaitForInputIdle(tool_->process().handle(), 5000);
    driver::Pause(300);
    return driver::WindowPixels(memo);
  };
  for (const Case& c : cases) {
    tool_->SetText("edText3", c.biography);
    if (c.scrolled_lines != 0) {
      SendMessageW(memo, EM_LINESCROLL, 0, c.scrolled_lines);
      ASSERT_NE(SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << c.what;
    }
    Convert("memTranslated3", c.kanji);
    const std::vector<DWORD> shown = settled_pixels();
    EXPECT_TRUE(IsWindowVisible(memo)) << c.what;
    EXPECT_EQ(SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << c.what;
    RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_TRUE(shown == settled_pixels()) << c.what;
  }
}

// Readings from the input method, which this system lacks: every reading fails.
class ConvertFailureTest : public ConvertTest {
 protected:
  std::string Config() const override { return "reading_source=ime\r\n"; }
};

TEST_F(ConvertFailureTest, FailureKeepsTheLaterBoxesAndShowsOneMessage) {
  tool_->SetText("edText1", L"");  // an empty name needs no reading: its boxes are written
  TypeInto("edText2", L"信长");
  tool_->SetText("edText3", L"信长");
  for (driver::ControlName box :
       driver::Controls{"edTranslated1", "edKata1", "edTranslated2", "edKata2", "memTranslated3"}) {
    tool_->SetText(box, L"old");
  }
  driver::Click(tool_->Control("btnTranslate"));
  const DWORD pid = tool_->process().id();
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::MessageBoxes(pid).empty(); }, 5000));
  driver::Pause(300);
  const std::vector<HWND> boxes = driver::MessageBoxes(pid);
  ASSERT_EQ(boxes.size(), 1u);
  const std::u16string expected = zuvikan::OleError(CO_E_CLASSSTRING).wide();
  EXPECT_EQ(driver::MessageBoxText(boxes[0]), std::wstring(expected.begin(), expected.end()));
  EXPECT_EQ(driver::WindowText(boxes[0]), L"Zuvikan");
  // Written before the failure: new; the failing text's boxes and the biography's: as they were.
  EXPECT_EQ(tool_->Text("edTranslated1"), L"");
  EXPECT_EQ(tool_->Text("edKata1"), L"");
  EXPECT_EQ(tool_->Text("edTranslated2"), L"old");
  EXPECT_EQ(tool_->Text("edKata2"), L"old");
  EXPECT_EQ(tool_->Text("memTranslated3"), L"old");
  driver::CloseMessageBox(boxes[0]);
  // The focus did not move to edText1: it is back where it was before the message.
  EXPECT_TRUE(driver::WaitFor([&] { return tool_->FocusedControl() == "btnTranslate"; }, 3000))
      << tool_->FocusedControl();

  // The window goes on working: without the failing name the command succeeds.
  tool_->SetText("edText2", L"");
  Convert("memTranslated3", L"信長");
  EXPECT_TRUE(driver::MessageBoxes(pid).empty());
  EXPECT_EQ(tool_->FocusedControl(), "edText1");
}

}  // namespace
