// The typing plan of a hot key: every reason to send nothing, the box each slot types, the
// form its messages take, and the messages themselves: the box's Shift-JIS bytes, or units the
// game's window turns back into exactly those bytes.
#include "core/typing_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "core/fake_text_services.h"
#include "core/hot_keys.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Answers as scripted and records which facts were asked, in order.
class ScriptedFacts : public TypingFacts {
 public:
  bool foreground = true, ours = false, elevated = false, thread_info = true, focus = true;
  bool unicode_target = false, wine = false;
  std::u16string text = u"abc";
  std::vector<std::string> asked;

  bool HasForegroundWindow() override { return Ask("foreground", foreground); }
  bool ForegroundIsOurs() override { return Ask("ours", ours); }
  bool TargetRunsAboveUs() override { return Ask("elevated", elevated); }
  bool HasThreadInfo() override { return Ask("thread info", thread_info); }
  bool HasFocusWindow() override { return Ask("focus", focus); }
  std::u16string BoxText(ControlId box) override {
    asked.push_back(LayoutOf(box).name);
    return text;
  }
  bool FocusIsUnicode() override { return Ask("unicode", unicode_target); }
  bool RunsUnderWine() override { return Ask("wine", wine); }

 private:
  bool Ask(const char* fact, bool answer) {
    asked.push_back(fact);
    return answer;
  }
};

std::string Trace(const HotKeyPlan& plan) { return plan.trace ? plan.trace : "(none)"; }

// The chain stops at the first fact that forbids typing, and asks nothing past it.
TEST(TypingPlanTest, EachReasonToSendNothingStopsTheChain) {
  using Facts = std::vector<std::string>;
  const Facts all = {"foreground", "ours",          "elevated", "thread info",
                     "focus",      "edTranslated1", "unicode",  "wine"};
  const struct {
    const char* name;
    void (*script)(ScriptedFacts&);
    HotKeyAction action;
    const char* trace;
    size_t asked;  // how many of `all`
  } cases[] = {
      {"no foreground window", [](ScriptedFacts& f) { f.foreground = false; },
       HotKeyAction::kNothing, "(none)", 1},
      {"the tool in front", [](ScriptedFacts& f) { f.ours = true; }, HotKeyAction::kNothing,
       "It the thread it self, do nothing", 2},
      {"target elevated", [](ScriptedFacts& f) { f.elevated = true; },
       HotKeyAction::kNotifyElevated, "Handle hot key LEAVE...(target elevated)", 3},
      {"no thread record", [](ScriptedFacts& f) { f.thread_info = false; }, HotKeyAction::kNothing,
       "Can not get the active window(cond 1)", 4},
      {"no focus window", [](ScriptedFacts& f) { f.focus = false; }, HotKeyAction::kNothing,
       "Can not get the active window(cond 2)", 5},
      {"empty box", [](ScriptedFacts& f) { f.text.clear(); }, HotKeyAction::kNothing, "(none)", 6},
      {"types", [](ScriptedFacts&) {}, HotKeyAction::kType, "(none)", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedFacts facts;
    c.script(facts);
    FakeTextServices services;
    const HotKeyPlan plan = PlanHotKey(1, TypingMessages::kAuto, facts, services);
    EXPECT_EQ(plan.action, c.action);
    EXPECT_EQ(Trace(plan), c.trace);
    EXPECT_EQ(facts.asked, Facts(all.begin(), all.begin() + static_cast<long>(c.asked)));
    EXPECT_EQ(plan.MessageCount() == 0, c.action != HotKeyAction::kType);
    // Nothing is converted unless there is something to type.
    EXPECT_EQ(services.Count("WideToSJIS"), c.action == HotKeyAction::kType ? 1 : 0);
  }
}

TEST(TypingPlanTest, EachSlotTypesItsOwnBoxAndTheSwitchSlotAsksNothing) {
  const struct {
    int slot;
    const char* box;  // "" : none
  } cases[] = {
      {1, "edTranslated1"},
      {2, "edTranslated2"},
      {3, "edKata1"},
      {4, "edKata2"},
      {5, "memTranslated3"},
      {0, ""},
      {7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    ScriptedFacts facts;
    FakeTextServices services;
    const HotKeyPlan plan = PlanHotKey(c.slot, TypingMessages::kUnicode, facts, services);
    EXPECT_EQ(facts.asked.back(), *c.box ? c.box : "focus");
    EXPECT_EQ(plan.action, *c.box ? HotKeyAction::kType : HotKeyAction::kNothing);
  }
  ASSERT_EQ(kSwitchSlot, kTypingSlotCount + 1);
  ScriptedFacts facts;
  FakeTextServices services;
  const HotKeyPlan plan = PlanHotKey(kSwitchSlot, TypingMessages::kAuto, facts, services);
  EXPECT_EQ(plan.action, HotKeyAction::kSwitch);
  EXPECT_EQ(Trace(plan), "(none)");
  EXPECT_TRUE(facts.asked.empty());
  EXPECT_TRUE(services.calls.empty());
}

// The key and the target decide the form; the rule's facts are asked only under "auto".
TEST(TypingPlanTest, TheFormFollowsTheKeyAndTheTarget) {
  const struct {
    TypingMessages key;
    bool unicode_target, wine;
    TypingForm form;
    const char* last_asked;
  } cases[] = {
      {TypingMessages::kAuto, false, false, TypingForm::kShiftJisBytes, "wine"},
      {TypingMessages::kAuto, true, false, TypingForm::kUtf16Units, "wine"},
      {TypingMessages::kAuto, false, true, TypingForm::kUtf16Units, "wine"},
      {TypingMessages::kBytes, true, true, TypingForm::kShiftJisBytes, "edTranslated1"},
      {TypingMessages::kUnicode, false, false, TypingForm::kUtf16Units, "edTranslated1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.key) << " " << c.unicode_target << " " << c.wine);
    ScriptedFacts facts;
    facts.unicode_target = c.unicode_target;
    facts.wine = c.wine;
    BuiltinTextServices services;
    facts.text = U16("織田");
    const HotKeyPlan plan = PlanHotKey(1, c.key, facts, services);
    EXPECT_EQ(plan.form, c.form);
    EXPECT_EQ(facts.asked.back(), c.last_asked);
    EXPECT_EQ(plan.MessageCount(), c.form == TypingForm::kShiftJisBytes ? 4u : 2u);
  }
}

// Each unit sent is one Shift-JIS character: the game's 8-bit window receives its one or two
// bytes, lead byte first, exactly the box's Shift-JIS in order. Sent as bytes, the messages
// are those bytes themselves, each as its unsigned value.
TEST(TypingPlanTest, EachMessageIsOneShiftJisCharacterOrByteInOrder) {
  using Chars = std::vector<std::string>;
  const struct {
    std::string bytes;
    Chars characters;
  } cases[] = {
      {"abc", {"a", "b", "c"}},
      // 織田信長: four double-byte characters; 0x44 and 0x63 are trail bytes, not letters.
      {"\x90\x44\x93\x63\x90\x4D\x92\xB7", {"\x90\x44", "\x93\x63", "\x90\x4D", "\x92\xB7"}},
      // Half-width katakana (A1-DF) are single bytes although they are above 0x80.
      {"\xC9\xCC\xDE", {"\xC9", "\xCC", "\xDE"}},
      {"\x88\xEA\r\n\x93\xF1", {"\x88\xEA", "\r", "\n", "\x93\xF1"}},
      // The lead byte ranges' edges: 81, 9F, E0, FC lead.
      {"\x81\x40\x9F\xFC\xE0\x40\xFC\x4B", {"\x81\x40", "\x9F\xFC", "\xE0\x40", "\xFC\x4B"}},
      // A trail byte 5C ("\") belongs to its character: ソ is 83 5C.
      {"\x83\x5C\\", {"\x83\x5C", "\\"}},
  };
  BuiltinTextServices services;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    ScriptedFacts facts;
    facts.text = services.SJISToWide(c.bytes);
    const HotKeyPlan plan = PlanHotKey(5, TypingMessages::kUnicode, facts, services);
    ASSERT_EQ(plan.action, HotKeyAction::kType);
    Chars sent;
    for (size_t i = 0; i < plan.MessageCount(); ++i) {
      sent.push_back(
          services.WideToSJIS(std::u16string(1, static_cast<char16_t>(plan.Message(i)))));
    }
    EXPECT_EQ(sent, c.characters);

    const HotKeyPlan byte_plan = PlanHotKey(5, TypingMessages::kBytes, facts, services);
    std::string bytes;
    for (size_t i = 0; i < byte_plan.MessageCount(); ++i) {
      ASSERT_LE(byte_plan.Message(i), 0xFFu);
      bytes += static_cast<char>(byte_plan.Message(i));
    }
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_TRUE(byte_plan.units.empty());  // never converted back
  }
  // A character without a form goes as the marker, like the boxes show it.
  ScriptedFacts facts;
  facts.text = U16("鿿a");
  EXPECT_EQ(PlanHotKey(1, TypingMessages::kUnicode, facts, services).units, u"?a");
}

// A text cut off after some messages: what the game took of it, in bytes and characters.
TEST(TypingPlanTest, ProgressCountsTheBytesOfTheUnitsTaken) {
  BuiltinTextServices services;
  ScriptedFacts facts;
  facts.text = U16("ab織田ﾉ");  // 1 + 1 + 2 + 2 + 1 bytes
  const HotKeyPlan plan = PlanHotKey(5, TypingMessages::kUnicode, facts, services);
  ASSERT_EQ(plan.bytes.size(), 7u);
  const struct { size_t taken, bytes; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    const TypingProgress progress = ProgressAfter(plan, c.taken, services);
    EXPECT_EQ(progress.typed_bytes, c.bytes);
    EXPECT_EQ(progress.total_bytes, 7u);
    EXPECT_EQ(progress.typed_characters, c.taken);
    EXPECT_EQ(progress.total_characters, 5u);
  }
}

// Sent as bytes, a cut between a lead and a trail byte leaves a character in half: counted
// neither as typed nor as missing bytes.
TEST(TypingPlanTest, ProgressOfBytesNamesACharacterCutInHalf) {
  BuiltinTextServices services;
  ScriptedFacts facts;
  facts.text = U16("ab織田ﾉ");  // 61 62 | 90 44 | 93 63 | C9
  const HotKeyPlan plan = PlanHotKey(5, TypingMessages::kBytes, facts, services);
  ASSERT_EQ(plan.MessageCount(), 7u);
  const struct {
    size_t taken, characters;
    bool half;
    const char *tail, *next;  // where it stopped
  } cases[] = {{0, 0, false, "", "a"},       {1, 1, false, "a", "b"},
               {2, 2, false, "ab", "織"},    {3, 2, true, "ab", "織"},
               {4, 3, false, "ab織", "田"},  {5, 3, true, "ab織", "田"},
               {6, 4, false, "ab織田", "ﾉ"}, {7, 5, false, "ab織田ﾉ", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    const TypingProgress progress = ProgressAfter(plan, c.taken, services);
    EXPECT_EQ(progress.typed_bytes, c.taken);
    EXPECT_EQ(progress.total_bytes, 7u);
    EXPECT_EQ(progress.typed_characters, c.characters);
    EXPECT_EQ(progress.total_characters, 5u);
    EXPECT_EQ(progress.half_character, c.half);
    EXPECT_EQ(Utf16ToUtf8(progress.typed_tail), c.tail);
    EXPECT_EQ(Utf16ToUtf8(progress.next_character), c.next);
  }
  // A long text: only its last characters are quoted.
  facts.text = U16("一二三四五六七八九十");
  const HotKeyPlan units = PlanHotKey(5, TypingMessages::kUnicode, facts, services);
  const TypingProgress long_cut = ProgressAfter(units, 9, services);
  EXPECT_EQ(Utf16ToUtf8(long_cut.typed_tail), "二三四五六七八九");
  EXPECT_EQ(Utf16ToUtf8(long_cut.next_character), "十");
  // A trail byte that is a lead byte's value too (9F FC) still ends its character.
  facts.text = services.SJISToWide("\x9F\xFC\xE0\x40");
  const HotKeyPlan edges = PlanHotKey(5, TypingMessages::kBytes, facts, services);
  const TypingProgress progress = ProgressAfter(edges, 3, services);
  EXPECT_EQ(progress.typed_characters, 1u);
  EXPECT_TRUE(progress.half_character);
  EXPECT_EQ(progress.total_characters, 2u);
}

TEST(TypingPlanTest, TheSwitchKeyOrTheSlotsOwnKeyStopsATextBeingTyped) {
  EXPECT_TRUE(StopsTyping(kSwitchSlot, 5));
  EXPECT_TRUE(StopsTyping(5, 5));
  EXPECT_FALSE(StopsTyping(1, 5)) << "another slot waits for the text";
  EXPECT_FALSE(StopsTyping(7, 5)) << "nor does a roster key stop it";
}

TEST(TypingPlanTest, AConversionFailureLeavesTheHotKey) {
  ScriptedFacts facts;
  FakeTextServices services;
  services.FailAt("WideToSJIS", 1, u"System Error.  Code: 1113.");
  try {
    PlanHotKey(3, TypingMessages::kBytes, facts, services);
    ADD_FAILURE() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.wide(), u"System Error.  Code: 1113.");
  }
}

}  // namespace
}  // namespace zuvikan
