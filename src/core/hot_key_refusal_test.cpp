// The note on a refused hot key: the line that names it and the slots registration left off.
#include "core/hot_key_refusal.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

class RefusedHotKeyNoteTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildHotKeyNames(); }
  void TearDown() override { FreeHotKeyNames(); }
};

TEST_F(RefusedHotKeyNoteTest, NamesTheLineAndEverySlotLeftOff) {
  FormSettings defaults;
  FormSettings slot4_off;  // hotkey4= switches slot 4 off: it is no loss of the refusal
  slot4_off.HotKey(4).VirtualKey = 0;
  FormSettings own_switch;
  ParseHotKey(own_switch.HotKey(6), "shift+f5");
  const std::string advice =
      "请在 ZuvikanConf.txt 里换一个组合，或关掉占用它的程序，再重新启动 Zuvikan。";
  const struct {
    const FormSettings& settings;
    int slot;
    bool taken;
    std::string note;
  } cases[] = {
      {defaults, 3, true,
       "热键 hotkey3=ctrl+alt+num3 已被别的程序占用。这次不能用的热键：hotkey3、hotkey4、"
       "hotkey5、hotkey_switch。" +
           advice},
      {slot4_off, 2, true,
       "热键 hotkey2=ctrl+alt+num2 已被别的程序占用。这次不能用的热键：hotkey2、hotkey3、"
       "hotkey5、hotkey_switch。" +
           advice},
      {own_switch, 6, true,
       "热键 hotkey_switch=shift+f5 已被别的程序占用。这次不能用的热键：hotkey_switch。" + advice},
      // Another cause than a taken combination: no advice the player could follow.
      {defaults, 1, false,
       "热键 hotkey1=ctrl+alt+num1 注册失败。这次不能用的热键：hotkey1、hotkey2、hotkey3、"
       "hotkey4、hotkey5、hotkey_switch。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Utf16ToUtf8(RefusedHotKeyNote(c.settings, c.slot, c.taken)), c.note);
  }
}

}  // namespace
}  // namespace zuvikan
