// The hot key name table, cutting texts into tokens, and parsing hot key texts into slots.
#include "core/hot_keys.h"

#include <gtest/gtest.h>

#include <iterator>

#include "core/errors.h"

namespace zuvikan {
namespace {

class HotKeyNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildHotKeyNames(); }
  void TearDown() override { FreeHotKeyNames(); }
};

TEST_F(HotKeyNamesTest, TableHoldsTheSixtyFourNamesInOrderThenTheMovingKeys) {
  const struct {
    const char* name;
    uint32_t modifiers, virtual_key;
  } expected[] = {
      {"ctrl", 2, 0},
      {"alt", 1, 0},
      {"win", 8, 0},
      {"shift", 4, 0},
      {"scroll_lock", 0, 145},
      {"break", 0, 19},
      {"f1", 0, 112},
      {"f2", 0, 113},
      {"f3", 0, 114},
      {"f4", 0, 115},
      {"f5", 0, 116},
      {"f6", 0, 117},
      {"f7", 0, 118},
      {"f8", 0, 119},
      {"f9", 0, 120},
      {"f10", 0, 121},
      {"f11", 0, 122},
      {"f12", 0, 123},
      {"a", 0, 65},
      {"b", 0, 66},
      {"c", 0, 67},
      {"d", 0, 68},
      {"e", 0, 69},
      {"f", 0, 70},
      {"g", 0, 71},
      {"h", 0, 72},
      {"i", 0, 73},
      {"j", 0, 74},
      {"k", 0, 75},
      {"l", 0, 76},
      {"m", 0, 77},
      {"n", 0, 78},
      {"o", 0, 79},
      {"p", 0, 80},
      {"q", 0, 81},
      {"r", 0, 82},
      {"s", 0, 83},
      {"t", 0, 84},
      {"u", 0, 85},
      {"v", 0, 86},
      {"w", 0, 87},
      {"x", 0, 88},
      {"y", 0, 89},
      {"z", 0, 90},
      {"0", 0, 48},
      {"1", 0, 49},
      {"2", 0, 50},
      {"3", 0, 51},
      {"4", 0, 52},
      {"5", 0, 53},
      {"6", 0, 54},
      {"7", 0, 55},
      {"8", 0, 56},
      {"9", 0, 57},
      {"num0", 0, 96},
      {"num1", 0, 97},
      {"num2", 0, 98},
      {"num3", 0, 99},
      {"num4", 0, 100},
      {"num5", 0, 101},
      {"num6", 0, 102},
      {"num7", 0, 103},
      {"num8", 0, 104},
      {"num9", 0, 105},
      {"page_up", 0, 0x21},
      {"page_down", 0, 0x22},
      {"end", 0, 0x23},
      {"home", 0, 0x24},
      {"left", 0, 0x25},
      {"up", 0, 0x26},
      {"right", 0, 0x27},
      {"down", 0, 0x28},
      {"insert", 0, 0x2D},
      {"delete", 0, 0x2E},
  };
  ASSERT_EQ(HotKeyNames->Count(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(HotKeyNames->NameAt(i), expected[i].name);
    EXPECT_EQ(HotKeyNames->EntryAt(i).Modifiers, expected[i].modifiers);
    EXPECT_EQ(HotKeyNames->EntryAt(i).VirtualKey, expected[i].virtual_key);
    // The hash index finds every name's own entry.
    EXPECT_EQ(HotKeyNames->FindKey(expected[i].name), &HotKeyNames->EntryAt(i));
  }
}

TEST(HotKeyListTest, ExactNamesFirstOfDuplicatesAndZeroExtendedValues) {
  THotKeyList list;
  list.AddKey("k", 0xFFFF, 0x8001);  // high bit set: must not spread into the upper 16 bits
  list.AddVirtualKey("k", 7);
  list.AddModifier("Ctrl", 2);
  ASSERT_EQ(list.Count(), 3u);  // a duplicate name is a second pair
  const TMyHotKey* k = list.FindKey("k");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k, &list.EntryAt(0));
  EXPECT_EQ(k->Modifiers, 0xFFFFu);
  EXPECT_EQ(k->VirtualKey, 0x8001u);
  EXPECT_EQ(list.FindKey("ctrl"), nullptr);  // names compare byte for byte
  EXPECT_EQ(list.FindKey("Ctrl"), &list.EntryAt(2));
  EXPECT_EQ(list.FindKey(""), nullptr);
}

TEST_F(HotKeyNamesTest, LookupTokenAccumulatesAndLeavesOutputsAloneOnFailure) {
  uint16_t modifiers = 4, key = 99;
  EXPECT_TRUE(LookupToken("CTRL", modifiers, key));
  EXPECT_EQ(modifiers, 6);  // ORed into what was there
  EXPECT_EQ(key, 0);        // a modifier name gives key 0
  EXPECT_TRUE(LookupToken("F12", modifiers, key));
  EXPECT_EQ(modifiers, 6);
  EXPECT_EQ(key, 123);
  for (const char* unknown : {"", " ctrl", "ctrl ", "pause", "numpad1", "f13", "\xC3\x87trl"}) {
    SCOPED_TRACE(unknown);
    EXPECT_FALSE(LookupToken(unknown, modifiers, key));
    EXPECT_EQ(modifiers, 6);
    EXPECT_EQ(key, 123);
  }
}

TEST_F(HotKeyNamesTest, ParseHotKeyTable) {
  const uint32_t kOldModifiers = 0x5A5A, kOldKey = 0x77;  // what the slot held before
  const struct {
    std::string text;
    bool ok;
    uint32_t modifiers, virtual_key;
    std::string message_tail;  // for errors: the text after "The hot key is not recognized: "
  } cases[] = {
      {"ctrl+alt+num1", true, 3, 97, ""},
      {"break", true, 0, 19, ""},
      {"CTRL+Alt+NUM1", true, 3, 97, ""},                // lower-cased before the lookup
      {"  ctrl+alt+f12  ", true, 3, 123, ""},            // blanks around the text are trimmed
      {"\t\r\nctrl+alt+f12\r\n\x01", true, 3, 123, ""},  // and so is every control character
      {"", true, 0, 0, ""},                              // no token: the slot is switched off
      {"   ", true, 0, 0, ""},
      {"ctrl+", true, 2, 0, ""},
      {"ctrl+alt", true, 3, 0, ""},  // modifiers only
      {"f5", true, 0, 116, ""},
      {"a+b", true, 0, 66, ""},       // the last key named wins
      {"a+b+ctrl", true, 2, 66, ""},  // a modifier after the key changes no key
      {"num1+ctrl", true, 2, 97, ""},
      {"ctrl+ctrl+a", true, 2, 65, ""},
      {"shift+win+scroll_lock", true, 12, 145, ""},
      {"ctrl+alt+page_down", true, 3, 0x22, ""},
      {"alt+0x6B", true, 1, 0x6B, ""},  // a key without a name, as HotKeyText writes it
      {"0xfe", true, 0, 0xFE, ""},
      {"0x00", false, 0, 0, "0x00"},  // no key
      {"0xff", false, 0, 0, "0xff"},
      {"0x6", false, 0, 0, "0x6"},
      {"0x6g", false, 0, 0, "0x6g"},
      {"0x0100", false, 0, 0, "0x0100"},
      {"ctrl + alt", false, 0, 0, "ctrl + alt"},      // inner blanks stay part of the tokens
      {"  ctrl + alt  ", false, 0, 0, "ctrl + alt"},  // the message carries the trimmed text
      {"+a", false, 0, 0, "+a"},
      {"ctrl++a", false, 0, 0, "ctrl++a"},
      {"numpad1", false, 0, 0, "numpad1"},
      {"pause", false, 0, 0, "pause"},
      {"f13", false, 0, 0, "f13"},
      {"ctrl+alt+F0", false, 0, 0, "ctrl+alt+F0"},    // the whole text, not the failing token
      {"ctrl+a+bogus", false, 0, 0, "ctrl+a+bogus"},  // valid tokens before do not reach the slot
      // Bytes from 0x80 up are no control characters: they are kept, and never lower-cased.
      {"\x85"
       "ctrl",
       false, 0, 0,
       "\x85"
       "ctrl"},
      {"ctrl+\x82\x60", false, 0, 0, "ctrl+\x82\x60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: [" + c.text + "]");
    TMyHotKey slot;
    slot.Modifiers = kOldModifiers;
    slot.VirtualKey = kOldKey;
    if (c.ok) {
      EXPECT_NO_THROW(ParseHotKey(slot, c.text));
      EXPECT_EQ(slot.Modifiers, c.modifiers);
      EXPECT_EQ(slot.VirtualKey, c.virtual_key);
    } else {
      try {
        ParseHotKey(slot, c.text);
        ADD_FAILURE() << "no error";
      } catch (const AppError& error) {
        EXPECT_TRUE(error.is_ansi());
        EXPECT_EQ(error.ansi(), "The hot key is not recognized: " + c.message_tail);
      }
      EXPECT_EQ(slot.Modifiers, kOldModifiers);
      EXPECT_EQ(slot.VirtualKey, kOldKey);
    }
  }
}

// The text a message shows must read back as the same slot, in the order the sample writes.
TEST_F(HotKeyNamesTest, HotKeyTextWritesWhatParseHotKeyReads) {
  const struct {
    uint32_t modifiers, virtual_key;
    const char* text;
  } cases[] = {
      {3, 0x63, "ctrl+alt+num3"},    {0, 0x13, "break"},
      {4, 116, "shift+f5"},          {15, 'A', "ctrl+alt+shift+win+a"},
      {8, 145, "win+scroll_lock"},   {2, '0', "ctrl+0"},
      {1, 0x6B, "alt+0x6B"},  // a key no name stands for (the keypad's "+")
      {3, 0x21, "ctrl+alt+page_up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TMyHotKey slot;
    slot.Modifiers = c.modifiers;
    slot.VirtualKey = c.virtual_key;
    EXPECT_EQ(HotKeyText(slot), c.text);
    TMyHotKey read;
    ParseHotKey(read, HotKeyText(slot));
    EXPECT_EQ(read.Modifiers, c.modifiers);
    EXPECT_EQ(read.VirtualKey, c.virtual_key);
  }
}

// Texts from the configuration file may hold anything: whatever they hold, a text is either
// taken whole or refused with the one message, the slot as it was.
TEST_F(HotKeyNamesTest, ParseHotKeyTakesOrRefusesAnyTextWhole) {
  const std::vector<std::string> pieces = {
      "ctrl",  "ALT",      "+",   "+", " ",   "\t", std::string(1, '\0'),
      "\x85",  "\x82\x60", "num", "1", "f",   "12", "shift",
      "break", "z",        ";",   "=", "\r\n"};
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (uint32_t n = next() % 7; n > 0; --n) text += pieces[next() % pieces.size()];
    TMyHotKey slot;
    slot.Modifiers = 0xABCD;
    slot.VirtualKey = 0x1234;
    try {
      ParseHotKey(slot, text);
      EXPECT_LE(slot.Modifiers, 15u) << testing::PrintToString(text);
      EXPECT_LE(slot.VirtualKey, 145u) << testing::PrintToString(text);
    } catch (const AppError& error) {
      EXPECT_EQ(error.ansi(), "The hot key is not recognized: " + TrimControl(text));
      EXPECT_EQ(slot.Modifiers, 0xABCDu);
      EXPECT_EQ(slot.VirtualKey, 0x1234u);
    }
  }
}

}  // namespace
}  // namespace zuvikan
