// The convert command as a person uses it: typed names, the convert button, the result boxes
// and their colours.
#include <gtest/gtest.h>

#include "bench.h"

using bench::Tool;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class ConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = std::make_unique<Tool>(bench::FreshFolder(L"convert"));
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  // Empties the box, then types the text into it key by key.
  void TypeInto(const char* name, const std::wstring& text) {
    tool_->SetText(name, L"");
    bench::Click(tool_->Control(name));
    ASSERT_TRUE(bench::WaitFor([&] { return tool_->FocusedControl() == name; }, 3000)) << name;
    bench::TypeText(text);
    ASSERT_EQ(tool_->Text(name), text) << name;
  }
  void Convert(const char* box, const std::wstring& expected) {
    bench::Click(tool_->Control("btnTranslate"));
    EXPECT_TRUE(bench::WaitFor([&] { return tool_->Text(box) == expected; }, 5000))
        << box << " holds " << bench::Narrow(tool_->Text(box));
  }
  bool ShowsRed(const char* name) {
    return bench::WindowShowsTextColor(tool_->Control(name), kRed);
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
  EXPECT_TRUE(bench::MessageBoxes(tool_->process().id()).empty());
}

TEST_F(ConvertTest, MarkerTurnsTheBoxRedUntilTheUserEditsIt) {
  // 䶮 has a Shift-JIS form neither as typed nor in traditional form; a typed "?" is the
  // marker itself.
  TypeInto("edText1", L"刘\u4DAE");
  TypeInto("edText2", L"?");
  tool_->SetText("edText3", L"信长");
  Convert("edTranslated1", L"劉?");
  EXPECT_EQ(tool_->Text("edTranslated2"), L"?");
  EXPECT_TRUE(ShowsRed("edTranslated1"));
  EXPECT_TRUE(ShowsRed("edTranslated2"));
  EXPECT_FALSE(ShowsRed("memTranslated3"));
  bench::SaveScreenshot(tool_->window(), bench::BinDir() + L"convert_red.bmp");

  // The first edit turns the box back, though "?" remains; the other box stays red.
  bench::Click(tool_->Control("edTranslated1"));
  bench::PressKeys({VK_END});
  bench::TypeText(L"x");
  EXPECT_EQ(tool_->Text("edTranslated1"), L"劉?x");
  EXPECT_TRUE(bench::WaitFor([&] { return !ShowsRed("edTranslated1"); }, 3000));
  EXPECT_TRUE(ShowsRed("edTranslated2"));

  // The next conversion colours afresh.
  Convert("edTranslated2", L"?");
  EXPECT_TRUE(bench::WaitFor([&] { return ShowsRed("edTranslated1"); }, 3000));
  EXPECT_EQ(tool_->Text("edTranslated1"), L"劉?");
}

TEST_F(ConvertTest, RandomReadingsAreKatakanaAndNeverRed) {
  TypeInto("edText1", L"?");
  tool_->SetText("edText2", L"");
  bench::Click(tool_->Control("cbRandomHira"));
  ASSERT_TRUE(tool_->Checked("cbRandomHira"));
  ASSERT_TRUE(tool_->Checked("rbHira"));  // the option wins over the radio buttons
  Convert("edTranslated1", L"?");
  const std::wstring reading = tool_->Text("edKata1");
  ASSERT_EQ(reading.size(), 1u);  // one unit of text, one katakana
  EXPECT_GE(reading[0], L'\u30A1');
  EXPECT_LE(reading[0], L'\u30F5');
  EXPECT_TRUE(ShowsRed("edTranslated1"));
  EXPECT_FALSE(ShowsRed("edKata1"));
}

}  // namespace
