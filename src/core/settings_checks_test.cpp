// The settings window's own checks: slots alike, keys the file cannot name, preset lines, and
// the settings it starts from.
#include "core/settings_checks.h"

#include <gtest/gtest.h>

#include "core/config_tests.h"
#include "core/hot_keys.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

class SettingsChecksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildHotKeyNames(); }
  static void TearDownTestSuite() { FreeHotKeyNames(); }
};

std::vector<int> ProblemSlots(const FormSettings& settings) {
  std::vector<int> slots;
  for (const SlotProblem& problem : CheckHotKeySlots(settings)) slots.push_back(problem.slot);
  return slots;
}

TEST_F(SettingsChecksTest, SlotsAlikeAndUnnamedKeysAreMarked) {
  FormSettings s;
  EXPECT_EQ(ProblemSlots(s), std::vector<int>{});
  // Two slots off are not alike; modifiers without a key are off.
  s.HotKey(1) = {MOD_CONTROL_FLAG, 0};
  s.HotKey(2) = {0, 0};
  EXPECT_EQ(ProblemSlots(s), std::vector<int>{});
  s.HotKey(3) = s.HotKey(6);
  s.HotKey(5).VirtualKey = 0xFF;  // no key: the file has no way to write it
  s.HotKey(4).VirtualKey = 0x2D;  // Insert, and any key the system takes, can be written
  EXPECT_EQ(ProblemSlots(s), (std::vector<int>{3, 5, 6}));
  const auto problems = CheckHotKeySlots(s);
  EXPECT_NE(Utf16ToUtf8(problems[0].reason).find("切换游戏"), std::string::npos);
  EXPECT_NE(Utf16ToUtf8(problems[2].reason).find("注音1"), std::string::npos);
  // The roster's keys are registered beside them while a roster is open.
  FormSettings r;
  r.FRosterPrev = r.HotKey(2);
  EXPECT_EQ(ProblemSlots(r), (std::vector<int>{2, 8}));
}

TEST_F(SettingsChecksTest, PresetLines) {
  std::vector<std::u16string> names;
  std::u16string bad;
  ASSERT_TRUE(PresetNamesFromLines(u"织田信长\r\n\r\n  丰臣秀吉 \r\n\u3000\na=b", names, bad));
  EXPECT_EQ(names, (std::vector<std::u16string>{u"织田信长", u"丰臣秀吉", u"a=b"}));
  EXPECT_FALSE(PresetNamesFromLines(u"甲\r\n乙;丙", names, bad));
  EXPECT_EQ(Utf16ToUtf8(bad), "乙;丙");

  // Names read with blanks around them ("kanji1= 甲;乙 ") come back whole from a box left as
  // it was filled; a save rewrote the line with the blanks dropped.
  const std::vector<std::u16string> shown = {u" 甲", u"乙 ", u" "};
  ASSERT_TRUE(PresetNamesFromBox(PresetLines(shown), shown, names, bad));
  EXPECT_EQ(names, shown);
  ASSERT_TRUE(PresetNamesFromBox(PresetLines(shown) + u"丙", shown, names, bad));
  EXPECT_EQ(names, (std::vector<std::u16string>{u"甲", u"乙", u"丙"}));
}

// The start-up stops at a bad line, so the settings in use lack every line after it: a window
// that started from them dropped those lines at the next save, and one that refused to save
// left the player no way but the text file.
TEST_F(SettingsChecksTest, WindowStartsFromEveryLineTheFileReadsNow) {
  FormSettings in_use;  // as the start-up read the file: line 1 alone
  in_use.PresetNames = {u"甲"};
  FormSettings whole = in_use;  // the file with its bad line mended
  whole.FDefaultHira = false;
  whole.PresetNames.push_back(u"乙");
  whole.FTargetExe = u"game.exe";
  FormSettings unmended = whole;  // the bad line passed over
  unmended.FDefaultHira = true;
  const std::string rest = "kanji1=\xD2\xD2\r\ntarget_exe=game.exe\r\n";
  const struct {
    const char* name;
    ConfigFileNow file;
    const FormSettings* settings;     // null: the defaults
    std::vector<const char*> notice;  // parts of it in order; none: no notice
    const char* refusal;              // a part of it; null: none
  } cases[] = {
      {"no file", {}, nullptr, {}, nullptr},
      {"the file mended by hand since the start",
       {true, "kanji1=\xBC\xD7\r\ndefault_hira=0\r\n" + rest, u""},
       &whole,
       {},
       nullptr},
      {"the bad line still there: the lines after it are read, the line named",
       {true, "kanji1=\xBC\xD7\r\ndefault_hira=no\r\n" + rest, u""},
       &unmended,
       {"ZuvikanConf.txt 有 1 行没有读入", "\r\n第 2 行：'no' is not a valid boolean value\r\n（"},
       nullptr},
      {"two bad lines, each named",
       {true, "kanji1=\xBC\xD7\r\ndefault_hira=no\r\nhotkey9=f5\r\n" + rest, u""},
       &unmended,
       {"有 2 行没有读入", "\r\n第 2 行：", "\r\n第 3 行：Assertion failure"},
       nullptr},
      {"a file that cannot be read",
       {true, "", u"Cannot open file \"x\"."},
       &in_use,
       {},
       "配置文件读不出来，没有保存：Cannot open file \"x\".\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingsWindowStart start =
        StartSettingsWindow(c.file, u"ZuvikanConf.txt", in_use, FakeWiden);
    ExpectSettings(start.settings, c.settings ? *c.settings : FormSettings());
    const std::string notice = Utf16ToUtf8(start.notice);
    EXPECT_EQ(notice.empty(), c.notice.empty()) << notice;
    size_t at = 0;
    for (const char* part : c.notice) {
      at = notice.find(part, at);
      EXPECT_NE(at, std::string::npos) << part << " in " << notice;
    }
    if (c.refusal == nullptr) {
      EXPECT_EQ(Utf16ToUtf8(start.save_refusal), "");
    } else {
      EXPECT_EQ(Utf16ToUtf8(start.save_refusal).rfind(c.refusal, 0), 0u)
          << Utf16ToUtf8(start.save_refusal);
    }
  }
}

}  // namespace
}  // namespace zuvikan
