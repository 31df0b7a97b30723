// Name forms end to end: with the sample configuration, a general typed in simplified Chinese
// comes out as Japanese write and read him, and the hot keys type those bytes into the game.
#include <gtest/gtest.h>

#include <memory>

#include "driver.h"

using driver::Game;
using driver::Tool;

namespace {

// The sample as the release carries it (code page 936), from the Windows build's tree.
std::string SampleBytes() {
  std::wstring path = L"Z:" + driver::Widen(ZUVIKAN_SAMPLE_CONFIG);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return driver::ReadFileBytes(path);
}

TEST(NameFormsTest, SampleWritesAndReadsTheGeneralAsJapaneseDo) {
  driver::SetNumLock(true);
  const std::wstring folder = driver::FreshFolder(L"name_forms");
  const std::string sample = SampleBytes();
  ASSERT_NE(sample.find("name_forms=true"), std::string::npos) << "the sample is not the one built";
  driver::WriteFileBytes(folder + L"\\ZuvikanConf.txt", sample);
  Game game(folder);
  ASSERT_TRUE(game.WaitShown());
  Tool tool(folder);
  ASSERT_TRUE(tool.WaitShown());
  ASSERT_TRUE(driver::MessageBoxes(tool.process().id()).empty()) << "the sample was refused";

  // The dictionary's person: the family writes 龍 where its modern form is 竜.
  tool.SetText("edText1", L"龙造寺");
  tool.SetText("edText2", L"隆信");
  SendMessageW(tool.Control("btnTranslate"), BM_CLICK, 0, 0);
  EXPECT_EQ(tool.Text("edTranslated1"), L"龍造寺");
  EXPECT_EQ(tool.Text("edTranslated2"), L"隆信");
  EXPECT_EQ(tool.Text("edKata1"), L"りゅうぞうじ");
  EXPECT_EQ(tool.Text("edKata2"), L"たかのぶ");

  game.Activate();
  ASSERT_EQ(GetForegroundWindow(), game.window());
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD1});
  ASSERT_TRUE(game.WaitReceived(6));
  driver::PressKeys({VK_CONTROL, VK_MENU, VK_NUMPAD3});
  ASSERT_TRUE(game.WaitReceived(18));
  EXPECT_EQ(game.Received(),
            (std::vector<unsigned long>{0x97, 0xB4, 0x91, 0xA2, 0x8E, 0x9B,     // 龍造寺
                                        0x82, 0xE8, 0x82, 0xE3, 0x82, 0xA4,     // りゅう
                                        0x82, 0xBC, 0x82, 0xA4, 0x82, 0xB6}));  // ぞうじ
  EXPECT_TRUE(driver::MessageBoxes(tool.process().id()).empty());

  // A family name the traditional form gets wrong: 里 is not 裏 in a name.
  tool.SetText("edText1", L"里见");
  tool.SetText("edText2", L"义弘");
  SendMessageW(tool.Control("btnTranslate"), BM_CLICK, 0, 0);
  EXPECT_EQ(tool.Text("edTranslated1"), L"里見");
  EXPECT_EQ(tool.Text("edKata1"), L"さとみ");
  EXPECT_TRUE(tool.Close());
}

}  // namespace
