// The settings window's own checks: slots alike, keys the file cannot name, preset lines.
#include "core/settings_checks.h"

#include <gtest/gtest.h>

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
  s.HotKey(5).VirtualKey = 0x2D;  // Insert: no name in the file's table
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
}

}  // namespace
}  // namespace zuvikan
