// The hot keys the tool holds: what each use tries, what a refusal stops, what stays registered
// and what the player is told.
#include "core/hot_key_registration.h"

#include <gtest/gtest.h>

#include "core/error_tests.h"
#include "core/errors.h"
#include "core/fake_hot_key_table.h"
#include "core/hot_key_refusal.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

class HotKeyRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildHotKeyNames();
    ParseHotKey(settings.FRosterNext, "ctrl+alt+num6");
    ParseHotKey(settings.FRosterPrev, "ctrl+alt+num0");
  }
  void TearDown() override { FreeHotKeyNames(); }
  void HoldElsewhere(const TMyHotKey& key) {
    table.held_elsewhere.insert({key.Modifiers, key.VirtualKey});
  }
  std::set<int> Registered() const {
    std::set<int> ids;
    for (const auto& entry : table.registered) ids.insert(entry.first);
    return ids;
  }

  FormSettings settings;
  FakeHotKeyTable table;
};

// The slots stop at the first refusal, the slots before it working; a slot that is off is never
// tried. The message is the system's error, then the line and the slots left off.
TEST_F(HotKeyRegistrationTest, TheSlotsStopAtTheFirstRefusal) {
  settings.HotKey(2).VirtualKey = 0;
  HoldElsewhere(settings.HotKey(4));
  const std::u16string message = Raised([&] { RegisterSlotHotKeys(table, settings); });
  EXPECT_EQ(Registered(), (std::set<int>{1, 3}));
  EXPECT_EQ(message, u"System Error. already registered\r\n" +
                         RefusedHotKeyNote(settings, 4, /*taken=*/true));
  EXPECT_EQ(table.registrations, 3);

  UnregisterSlotHotKeys(table, settings);
  EXPECT_TRUE(table.registered.empty());
  table.held_elsewhere.clear();
  EXPECT_EQ(Raised([&] { RegisterSlotHotKeys(table, FormSettings()); }), u"");
}

// The roster's two keys are each tried, each refusal its own line; a key set like a slot is
// named with it.
TEST_F(HotKeyRegistrationTest, TheRosterKeysAreEachTried) {
  RegisterSlotHotKeys(table, settings);
  settings.FRosterNext = settings.HotKey(1);
  HoldElsewhere(settings.FRosterPrev);
  const std::u16string notice = RegisterRosterHotKeys(table, settings);
  EXPECT_EQ(notice, RefusedRosterKeyNote(settings, true, true, u"already registered") + u"\r\n" +
                        RefusedRosterKeyNote(settings, false, true, u"already registered"));
  EXPECT_NE(Utf16ToUtf8(notice).find("和 hotkey1 的组合相同"), std::string::npos)
      << Utf16ToUtf8(notice);
  table.held_elsewhere.clear();
  ParseHotKey(settings.FRosterNext, "ctrl+alt+num6");
  EXPECT_EQ(RegisterRosterHotKeys(table, settings), u"");
  EXPECT_EQ(Registered().count(kRosterNextHotKey) + Registered().count(kRosterPrevHotKey), 2u);
  UnregisterRosterHotKeys(table);
  EXPECT_EQ(Registered().size(), static_cast<size_t>(kHotKeySlotCount));
}

// The settings window tries every row, and keeps none when one was refused: the old set comes
// back. Without a roster the roster's keys only wait for one.
TEST_F(HotKeyRegistrationTest, TheSettingsWindowTriesEveryRowAndKeepsAllOrNone) {
  const struct {
    const char* name;
    bool held_slot3, fail_first, roster_open;
    std::map<int, std::u16string> refused;
    std::set<int> kept;
  } cases[] = {
      {"all taken, no roster", false, false, false, {}, {1, 2, 3, 4, 5, 6}},
      {"all taken, a roster open", false, false, true, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"slot 3 held elsewhere", true, false, true, {{3, u"别的程序已占用这个组合"}}, {}},
      {"the system fails", false, true, true, {{1, u"broken"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table = FakeHotKeyTable();
    if (c.held_slot3) HoldElsewhere(settings.HotKey(3));
    if (c.fail_first) table.FailAt(1);
    EXPECT_EQ(TrySettingsHotKeys(table, settings, c.roster_open), c.refused);
    EXPECT_EQ(Registered(), c.kept);
    // Every row was tried, whatever was refused.
    EXPECT_EQ(table.registrations, kRosterPrevHotKey);
  }
  ReleaseSettingsHotKeys(table, settings);
  EXPECT_TRUE(table.registered.empty());
}

// The set given back after the settings window: a refused slot is said with the refused roster
// key in one notice, and does not leave the open roster without its keys.
TEST_F(HotKeyRegistrationTest, RestoringSaysEveryRefusalAtOnce) {
  HoldElsewhere(settings.HotKey(5));
  HoldElsewhere(settings.FRosterPrev);
  const std::u16string notice = Raised([&] { RestoreHotKeys(table, settings, true); });
  EXPECT_EQ(notice, u"System Error. already registered\r\n" + RefusedHotKeyNote(settings, 5, true) +
                        u"\r\n\r\n" +
                        RefusedRosterKeyNote(settings, false, true, u"already registered"));
  EXPECT_EQ(Registered(), (std::set<int>{1, 2, 3, 4, kRosterNextHotKey}));
  table = FakeHotKeyTable();
  EXPECT_EQ(Raised([&] { RestoreHotKeys(table, settings, false); }), u"");
  EXPECT_EQ(Registered(), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace zuvikan
