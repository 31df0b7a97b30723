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

// Two lines with one combination: the system refuses the later one because the tool itself
// registered the earlier one, so the note names that slot and not another program.
TEST_F(RefusedHotKeyNoteTest, ASlotAlikeAnEarlierOneNamesThatSlot) {
  const auto with = [](std::initializer_list<std::pair<int, const char*>> keys) {
    FormSettings settings;
    for (const auto& [slot, text] : keys) ParseHotKey(settings.HotKey(slot), text);
    return settings;
  };
  const std::string advice = "请在 ZuvikanConf.txt 里给其中一个换一个组合，再重新启动 Zuvikan。";
  const std::string taken_advice =
      "请在 ZuvikanConf.txt 里换一个组合，或关掉占用它的程序，再重新启动 Zuvikan。";
  const struct {
    FormSettings settings;
    int slot;
    bool taken;
    std::string note;
  } cases[] = {
      {with({{2, "ctrl+alt+num1"}}), 2, true,
       "热键 hotkey2=ctrl+alt+num1 和 hotkey1 的组合相同。这次不能用的热键：hotkey2、hotkey3、"
       "hotkey4、hotkey5、hotkey_switch。" +
           advice},
      {with({{6, "ctrl+alt+num3"}}), 6, true,
       "热键 hotkey_switch=ctrl+alt+num3 和 hotkey3 的组合相同。这次不能用的热键："
       "hotkey_switch。" +
           advice},
      // Whatever the system's error, the earlier slot holds the combination.
      {with({{5, "ctrl+alt+num4"}}), 5, false,
       "热键 hotkey5=ctrl+alt+num4 和 hotkey4 的组合相同。这次不能用的热键：hotkey5、"
       "hotkey_switch。" +
           advice},
      // The same key with other modifiers is another combination.
      {with({{2, "alt+shift+num1"}}), 2, true,
       "热键 hotkey2=alt+shift+num1 已被别的程序占用。这次不能用的热键：hotkey2、hotkey3、"
       "hotkey4、hotkey5、hotkey_switch。" +
           taken_advice},
      // A later slot alike was never registered: it holds nothing yet.
      {with({{4, "ctrl+alt+num2"}}), 2, true,
       "热键 hotkey2=ctrl+alt+num2 已被别的程序占用。这次不能用的热键：hotkey2、hotkey3、"
       "hotkey4、hotkey5、hotkey_switch。" +
           taken_advice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(Utf16ToUtf8(RefusedHotKeyNote(c.settings, c.slot, c.taken)), c.note);
  }
}

// A roster key refused while the tool itself holds its combination names that line; any other
// refusal keeps the system's text.
TEST_F(RefusedHotKeyNoteTest, ARosterKeyAlikeAKeyRegisteredBeforeNamesIt) {
  const auto with = [](const char* next, const char* prev) {
    FormSettings settings;
    ParseHotKey(settings.FRosterNext, next);
    ParseHotKey(settings.FRosterPrev, prev);
    return settings;
  };
  const std::u16string system = u"Hot key is already registered.";
  const std::string advice =
      "的组合相同，无法注册。请在 ZuvikanConf.txt 里给其中一个换一个组合，再重新打开名单。";
  const struct {
    const char* name;
    FormSettings settings;
    bool next;
    bool taken;
    std::string note;
  } cases[] = {
      {"roster_next alike a slot", with("ctrl+alt+num2", "ctrl+alt+num0"), true, true,
       "名单热键 roster_next=ctrl+alt+num2 和 hotkey2 " + advice},
      {"roster_prev alike the switch", with("ctrl+alt+num6", "break"), false, true,
       "名单热键 roster_prev=break 和 hotkey_switch " + advice},
      {"roster_prev alike roster_next", with("ctrl+alt+num6", "ctrl+alt+num6"), false, true,
       "名单热键 roster_prev=ctrl+alt+num6 和 roster_next " + advice},
      // roster_prev is registered after roster_next: it holds nothing yet.
      {"roster_next alike roster_prev", with("ctrl+alt+num6", "ctrl+alt+num6"), true, true,
       "名单热键 roster_next 无法注册：Hot key is already registered."},
      {"taken by another program", with("ctrl+alt+num6", "ctrl+alt+num0"), true, true,
       "名单热键 roster_next 无法注册：Hot key is already registered."},
      {"another cause than a taken combination", with("ctrl+alt+num2", "ctrl+alt+num0"), true,
       false, "名单热键 roster_next 无法注册：Hot key is already registered."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToUtf8(RefusedRosterKeyNote(c.settings, c.next, c.taken, system)), c.note);
  }
}

}  // namespace
}  // namespace zuvikan
