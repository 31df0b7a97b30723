// The configuration reader: lines, keys, Boolean text, errors and what survives them.
#include "core/config_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/config_tests.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// The message as the user reads it, in UTF-8.
std::string MessageOf(const AppError& e) { return e.is_ansi() ? e.ansi() : Utf16ToUtf8(e.wide()); }

// The suite shares one set of hot key names, which the test bodies here neither build nor free.
// Tests whose text names a key, such as "f5" or "ctrl+alt+a", rely on it being in place.
class ConfigReaderTest : public ::testing::Test {
 protected:
  // GoogleTest finds this hook by its exact name and signature and runs it once before the suite's
  // first test; a misspelt name would compile and simply not be called.
  static void SetUpTestSuite() { BuildHotKeyNames(); }
  static void TearDownTestSuite() { FreeHotKeyNames(); }
};

// A case: the file's bytes and what they change in the defaults.
struct Case {
  // Goes to SCOPED_TRACE, so a failure inside the shared loop tells which row it came from.
  const char* name;
  std::string text;
  // Runs on default settings to build the expected state. A row that changes nothing therefore
  // says that its text must leave the defaults as they are.
  std::function<void(FormSettings&)> change;
};

// Writes both halves of the slot, so nothing of the default combination stays in the expectation;
// 0 and 0 stand for a slot switched off.
void SetSlot(FormSettings& s, int slot, uint32_t modifiers, uint32_t key) {
  s.HotKey(slot).Modifiers = modifiers;
  s.HotKey(slot).VirtualKey = key;
}

constexpr uint32_t kCtrlAlt = MOD_CONTROL_FLAG | MOD_ALT_FLAG;

// Each row is a whole file applied to fresh settings, so rows don't depend on each other. Within a
// row the lines do build on each other: a later single value replaces the earlier one, while
// kanji1 and word lines add to what is there.
TEST_F(ConfigReaderTest, AcceptedLinesSetTheirFields) {
  const Case cases[] = {
      {"empty file", "", [](FormSettings&) {}},
      {"blank lines and unknown keys", "\r\n  \t\r\n# comment\r\n;note\r\n[section]\r\n",
       [](FormSettings&) {}},
      {"mis-cased keys are no keys",
       "Hotkey1=ctrl+alt+a\r\nTARGET_EXE=x.exe\r\nKanji1=a\r\nDefault_Hira=0\r\n",
       [](FormSettings&) {}},
      {"a blank before the = belongs to the key", "target_exe =x.exe\r\n", [](FormSettings&) {}},
      {"byte-order mark hides the first key",
       "\xEF\xBB\xBFtarget_exe=x.exe\r\ntarget_window_text=t",
       [](FormSettings& s) { s.FTargetWindowText = u"t"; }},
      {"hotkey1", "hotkey1=ctrl+alt+a", [](FormSettings& s) { SetSlot(s, 1, kCtrlAlt, 'A'); }},
      {"hotkey1 empty switches slot 1 off",
       "hotkey1=", [](FormSettings& s) { SetSlot(s, 1, 0, 0); }},
      {"hotkey1 without = too", "hotkey1", [](FormSettings& s) { SetSlot(s, 1, 0, 0); }},
      {"each slot", "hotkey2=f2\nhotkey3=f3\nhotkey4=f4\nhotkey5=f5\nhotkey6=f6",
       [](FormSettings& s) {
         // The function keys have consecutive virtual key codes from F1 = 112, so slot 2 expects
         // 111 + 2 = 113 (F2) and slot 6 expects 117 (F6).
         for (int slot = 2; slot <= 6; ++slot) SetSlot(s, slot, 0, 111 + slot);
       }},
      {"only the last character names the slot", "hotkey11=f5\r\nhotkey_switch2=f6",
       [](FormSettings& s) {
         // "hotkey11" ends in "1" and so means slot 1, with F5 = 116. "hotkey_switch2" is not the
         // exact switch key, so it is an ordinary slot key ending in "2": slot 2 gets F6 = 117,
         // and the switch key's name stays at its default.
         SetSlot(s, 1, 0, 116);
         SetSlot(s, 2, 0, 117);
       }},
      {"hotkey_switch sets slot 6 and the name as written", "hotkey_switch=  Ctrl+F12 \t",
       [](FormSettings& s) {
         // F12 is 123. The blanks after "=" are not part of the stored name although a target key
         // would keep them, and the capitals of "Ctrl" are kept for display even though the lookup
         // accepts them.
         SetSlot(s, 6, MOD_CONTROL_FLAG, 123);
         s.FSwitchKeyName = u"Ctrl+F12";
       }},
      {"hotkey_switch empty", "hotkey_switch=",
       [](FormSettings& s) {
         // An empty value is accepted and clears the combination and the name together, so the
         // button's name can't go on showing a key that is off.
         SetSlot(s, 6, 0, 0);
         s.FSwitchKeyName = u"";
       }},
      {"hotkey6 leaves the switch name", "hotkey6=scroll_lock",
       [](FormSettings& s) { SetSlot(s, 6, 0, 0x91); }},
      {"a later line overwrites", "hotkey1=a\nhotkey1=b",
       [](FormSettings& s) { SetSlot(s, 1, 0, 'B'); }},
      {"booleans", "default_hira=false\ndefault_random=1",
       [](FormSettings& s) {
         s.FDefaultHira = false;
         s.FDefaultRandom = true;
       }},
      {"target keys keep their blanks", "target_exe= Game.exe \ntarget_window_class=C=D",
       [](FormSettings& s) {
         s.FTargetExe = u" Game.exe";  // the line's end is trimmed, the value's start is not
         // Only the first "=" cuts the line, so the second one stays in the value.
         s.FTargetWindowClass = u"C=D";
       }},
      {"an empty title", "target_window_text=", [](FormSettings& s) { s.FTargetWindowText = u""; }},
      {"preset names in order, empty pieces skipped",
       "kanji1=\xBC\xD7\xD2\xD2;\xB1\xFB\xB6\xA1;;\r\nkanji1=;a=b; c;",
       [](FormSettings& s) {
         // The second line adds to the first instead of replacing it. Its value ";a=b; c;" gives
         // an empty piece, "a=b", " c" and another empty piece: the empty ones are dropped, and
         // the blank before "c" is kept.
         s.PresetNames = {u"甲乙", u"丙丁", u"a=b", u" c"};
       }},
      {"no names", "kanji1=\nkanji1=;\nkanji1\nkanji1=;;;", [](FormSettings&) {}},
      {"equal names give equal items", "kanji1=a;a",
       [](FormSettings& s) {
         // Duplicates are kept, so the list's size follows the number of non-empty pieces and not
         // the number of distinct names.
         s.PresetNames = {u"a", u"a"};
       }},
      {"reading sources", "reading_source=builtin",
       [](FormSettings& s) { s.FReadingSource = ReadingSource::kBuiltin; }},
      {"reading source back to auto", "reading_source=ime\nreading_source=auto",
       [](FormSettings& s) { s.FReadingSource = ReadingSource::kAuto; }},
      {"reading source ime", "reading_source=ime",
       [](FormSettings& s) { s.FReadingSource = ReadingSource::kIme; }},
      {"conversion options on",
       "variant_rescue=1\njapanese_forms=True\nname_forms=true\ncharset=jis0208",
       [](FormSettings& s) {
         s.FVariantRescue = true;
         s.FJapaneseForms = true;
         s.FNameForms = true;
         s.FCharset = Charset::kJis0208;
       }},
      {"phrases and the player's words, in file order",
       "phrases=true\nword=\xBC\xD7\xD2\xD2:\xB1\xFB\xB6\xA1\nword=ab\xA3\xBA"
       "cd\nword=\xBC\xD7:\xBC\xD7",
       [](FormSettings& s) {
         s.FPhrases = true;
         // The second word's halves are parted by a two-byte character where the other words have
         // ":". Its literal is broken before "cd" because a hex escape takes in every hex digit
         // that follows it, and "c" and "d" are hex digits.
         s.FOwnWords = {{u"甲乙", u"丙丁"}, {u"ab", u"cd"}, {u"甲", u"甲"}};
       }},
      {"a roster, widened and trimmed", "roster= \xBC\xD7\\list.csv \t",
       [](FormSettings& s) { s.FRoster = u"甲\\list.csv"; }},
      {"roster keys are no slots", "roster_next=ctrl+f6\nroster_prev=",
       [](FormSettings& s) {
         // Ctrl+F6 goes to a field of its own, outside the six slots, and the empty value switches
         // the other roster key off, as it does for a slot.
         s.FRosterNext.Modifiers = MOD_CONTROL_FLAG;
         s.FRosterNext.VirtualKey = 117;
         s.FRosterPrev.Modifiers = s.FRosterPrev.VirtualKey = 0;
       }},
      {"typing messages", "typing_messages=bytes",
       [](FormSettings& s) { s.FTypingMessages = TypingMessages::kBytes; }},
      {"typing messages back to auto", "typing_messages=unicode\ntyping_messages=auto",
       [](FormSettings&) {}},
      {"typing messages unicode", "typing_messages=unicode",
       [](FormSettings& s) { s.FTypingMessages = TypingMessages::kUnicode; }},
      {"conversion options back off",
       "variant_rescue=1\nvariant_rescue=false\n"
       "japanese_forms=0\nname_forms=1\nname_forms=FALSE\ncharset=jis0208\ncharset=cp932",
       [](FormSettings&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both start from the same defaults, so the comparison also catches a line that changes a
    // field its row doesn't mention.
    FormSettings actual, expected;
    c.change(expected);
    // An exception here ends the whole test, so the rows after a failing one are not run.
    ASSERT_NO_THROW(ApplyConfig(c.text, actual, FakeWiden));
    ExpectSettings(actual, expected);
  }
}

TEST_F(ConfigReaderTest, LineEndsAndZeroByte) {
  const struct {
    // A std::string, because two rows hold a zero byte: they are built with an explicit length,
    // since a plain literal would be cut at that byte.
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
      {std::string("\0a", 2), {}},
  };
  // In "a\r\r\nb" the first CR is followed by another CR, so it ends "a" alone; the second CR and
  // its LF then count as one end, which leaves one empty line before "b".
  for (const auto& c : cases) {
    EXPECT_EQ(SplitConfigLines(c.text), c.lines);
  }
  // The zero byte ends the file for the reader too: the line after it is never applied.
  FormSettings settings;
  // An array, so that sizeof sees past the inner zero byte; the 1 taken off is the literal's own
  // terminator. The text is 26 bytes long with the zero at index 12, right after the first value.
  const char kText[] = "target_exe=a\0\ntarget_exe=b";
  ApplyConfig(std::string(kText, sizeof(kText) - 1), settings, FakeWiden);
  EXPECT_EQ(Utf16ToUtf8(settings.FTargetExe), "a");
}

// Numbers are judged by their value, so "0.5" is true and is not cut down to 0, while a sign or a
// point without digits is no number. Blanks are refused because the function doesn't trim.
TEST_F(ConfigReaderTest, BooleanText) {
  const struct {
    const char* value;
    bool valid, result;
  } cases[] = {
      {"0", true, false},      {"1", true, true},       {"2", true, true},
      {"-1", true, true},      {"+0", true, false},     {"00", true, false},
      {"0.0", true, false},    {"0.5", true, true},     {"true", true, true},
      {"True", true, true},    {"TRUE", true, true},    {"tRuE", true, true},
      {"false", true, false},  {"FALSE", true, false},  {"False", true, false},
      {"", false, false},      {"yes", false, false},   {"no", false, false},
      {" true", false, false}, {"true ", false, false}, {" 1", false, false},
      {"1 ", false, false},    {"-", false, false},     {".", false, false},
      {"1e3", false, false},   {"0x1", false, false},   {"1.2.3", false, false},
      {"truex", false, false}, {"tru", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Starts at the opposite of the expected result, so that a call which reports success but
    // writes nothing fails. For "0" it starts as true and must become false.
    bool result = !c.result;
    EXPECT_EQ(TryConfigBool(c.value, result), c.valid);
    EXPECT_EQ(result, c.valid ? c.result : !c.result);  // untouched when invalid
  }
}

TEST_F(ConfigReaderTest, ErrorsStopAtTheirLineAndKeepThePrefix) {
  // The slot is the key's last character, so this one message answers 0, 7, 8 and 9. "hotkey10"
  // fails as slot 0, not as slot 10.
  const std::string kAssertion = "Assertion failure (ZuvikanMain, line 958)";
  const struct {
    const char* name;
    std::string text;
    std::string message;
    std::function<void(FormSettings&)> prefix;  // what the lines before the error set
  } cases[] = {
      {"no slot digit", "hotkey=f5", "'y' is not a valid integer value", [](FormSettings&) {}},
      {"blanks around =", "hotkey1 = ctrl+alt+a", "' ' is not a valid integer value",
       [](FormSettings&) {}},
      {"a sentence that begins with hotkey", "hotkeys are below",
       "'w' is not a valid integer value", [](FormSettings&) {}},
      {"slot 0", "hotkey0=f5", kAssertion, [](FormSettings&) {}},
      {"slot 7", "hotkey7=f5", kAssertion, [](FormSettings&) {}},
      {"slot 10", "hotkey10=f5", kAssertion, [](FormSettings&) {}},
      {"slot 9", "hotkey9=f5", kAssertion, [](FormSettings&) {}},
      {"unknown hot key name keeps the slot", "hotkey1=f5\nhotkey1=  ctrl + alt ",
       "The hot key is not recognized: ctrl + alt", [](FormSettings& s) { SetSlot(s, 1, 0, 116); }},
      {"a bad switch key keeps slot 6 and its name", "hotkey_switch=numpad1",
       "The hot key is not recognized: numpad1", [](FormSettings&) {}},
      {"boolean word", "default_hira=no", "'no' is not a valid boolean value",
       [](FormSettings&) {}},
      {"boolean empty", "default_random=", "'' is not a valid boolean value", [](FormSettings&) {}},
      {"boolean key alone", "default_hira", "'' is not a valid boolean value",
       [](FormSettings&) {}},
      {"boolean value untrimmed", "default_random= true", "' true' is not a valid boolean value",
       [](FormSettings&) {}},
      {"boolean keeps its earlier value", "default_hira=0\ndefault_hira=maybe",
       "'maybe' is not a valid boolean value", [](FormSettings& s) { s.FDefaultHira = false; }},
      {"reading source", "reading_source=IME", "'IME' is not a valid reading source",
       [](FormSettings&) {}},
      {"reading source empty", "reading_source=", "'' is not a valid reading source",
       [](FormSettings&) {}},
      {"charset in capitals", "charset=JIS0208", "'JIS0208' is not a valid charset",
       [](FormSettings&) {}},
      {"charset with a blank", "charset=cp932 \ncharset= cp932", "' cp932' is not a valid charset",
       [](FormSettings&) {}},
      {"typing messages in capitals", "typing_messages=Bytes",
       "'Bytes' is not a valid typing_messages value", [](FormSettings&) {}},
      {"typing messages keeps its earlier value", "typing_messages=bytes\ntyping_messages=ansi",
       "'ansi' is not a valid typing_messages value",
       [](FormSettings& s) { s.FTypingMessages = TypingMessages::kBytes; }},
      {"a bad roster key keeps its default", "roster_prev=num66",
       "The hot key is not recognized: num66", [](FormSettings&) {}},
      {"a word longer than what it becomes", "word=abc:ab", "'abc:ab' is not a valid word",
       [](FormSettings&) {}},
      {"a word without its result", "word=ab:\nword=ab", "'ab:' is not a valid word",
       [](FormSettings&) {}},
      {"a word with a blank", "word=a b:a c", "'a b:a c' is not a valid word",
       [](FormSettings&) {}},
      {"words before the error stay", "word=ab:cd\nphrases=yes",
       "'yes' is not a valid boolean value",
       [](FormSettings& s) {
         s.FOwnWords = {{u"ab", u"cd"}};
       }},
      {"rescue is Boolean text", "variant_rescue=on", "'on' is not a valid boolean value",
       [](FormSettings&) {}},
      {"a value that holds a format sign", "default_hira=%s%d",
       "'%s%d' is not a valid boolean value", [](FormSettings&) {}},
      {"presets before the error stay, nothing after it is applied",
       "kanji1=\xBC\xD7;\xD2\xD2\r\ndefault_random=1\r\nhotkey8=f1\r\nhotkey1=f1\r\nkanji1=x\r\n",
       kAssertion,
       [](FormSettings& s) {
         // The third line, "hotkey8=f1", raises the error. The lines after it, "hotkey1=f1" and
         // "kanji1=x", are valid by themselves, so slot 1 at its default and only two names prove
         // that reading stopped.
         s.PresetNames = {u"甲", u"乙"};
         s.FDefaultRandom = true;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormSettings actual, expected;
    c.prefix(expected);
    try {
      // The settings belong to the caller and are changed line by line, so what the earlier lines
      // set is still there to compare after the exception.
      ApplyConfig(c.text, actual, FakeWiden);
      ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
      EXPECT_EQ(MessageOf(e), c.message);
    }
    ExpectSettings(actual, expected);

    // Asked only whether a line is refused, the reader says so at the same line, raising
    // nothing and applying nothing of it.
    FormSettings tried;
    // The reader keeps a reference to `tried`, so accepted lines pile up there from call to call,
    // and `tried` has to outlive the reader.
    ConfigReader reader(tried, FakeWiden);
    bool refused = false;
    ForEachConfigLine(c.text, [&](std::string_view line, std::string_view) {
      // ForEachConfigLine gives its handler no way to stop, so this flag skips the rest by hand.
      // Without it, the lines after "hotkey8=f1" would be applied and `tried` would no longer
      // match the prefix.
      if (!refused) refused = !reader.TryApplyConfigLine(line);
    });
    EXPECT_TRUE(refused);
    ExpectSettings(tried, expected);
  }
}

TEST_F(ConfigReaderTest, QuotedValuesAreWidenedApartFromTheMessage) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"default_hira=\xBC\xD7", "'甲' is not a valid boolean value"},
      // A lead byte at the value's end must not take the closing quote with it.
      {"default_random=\xBC", "'\uFFFD' is not a valid boolean value"},
      {"reading_source=\xD2", "'\uFFFD' is not a valid reading source"},
      {"hotkey\x81", "'\uFFFD' is not a valid integer value"},
  };
  // "hotkey\x81" has no "=", so the whole line is the key, and its last byte is what gets quoted
  // as the slot. Widened alone, that byte becomes the replacement character.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FormSettings settings;
    try {
      ApplyConfig(c.text, settings, FakeWiden);
      ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
      EXPECT_EQ(MessageOf(e), c.message);
    }
  }
}

// Repeat("a;", 4000) gives 4000 names when used as a kanji1 value: the empty piece after the last
// ";" is skipped and doesn't count.
std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST_F(ConfigReaderTest, PresetNamesStopAtTheLimit) {
  const std::string message = "Too many preset names: more than 4096";
  // Up to the limit over several lines; one more fails with none of its line's names added.
  FormSettings settings;
  // 4000 + 96 = 4096 names, exactly the limit, which is still accepted. These numbers and the
  // message are written out, so a change of kMaxPresetNames has to be carried over here.
  ApplyConfig("kanji1=" + Repeat("a;", 4000) + "\nkanji1=" + Repeat("b;", 96), settings, FakeWiden);
  EXPECT_EQ(settings.PresetNames.size(), 4096u);
  try {
    // A separate call on the same settings: the limit counts the names already in them, not just
    // those of the text being applied, so one more name is refused.
    ApplyConfig("kanji1=c", settings, FakeWiden);
    ADD_FAILURE() << "no error raised";
  } catch (const AppError& e) {
    EXPECT_EQ(MessageOf(e), message);
  }
  EXPECT_EQ(settings.PresetNames.size(), 4096u);
  EXPECT_EQ(Utf16ToUtf8(settings.PresetNames.back()), "b");
  // The same refusal through the path that raises nothing; it must answer false and leave the list
  // as it was.
  EXPECT_FALSE(ConfigReader(settings, FakeWiden).TryApplyConfigLine("kanji1=c"));
  EXPECT_EQ(settings.PresetNames.size(), 4096u);

  // A line of many names is refused whole, after the names of earlier lines.
  FormSettings fresh;
  try {
    // The line's 400,000 names pass the limit partway through, yet not even the names that would
    // still have fitted may be kept: only "x" from the line before remains.
    ApplyConfig("kanji1=x\nkanji1=" + Repeat("ab;", 400000), fresh, FakeWiden);
    ADD_FAILURE() << "no error raised";
  } catch (const AppError& e) {
    EXPECT_EQ(MessageOf(e), message);
  }
  // ASSERT instead of EXPECT, because the next line indexes the first element and must not run on
  // an empty list.
  ASSERT_EQ(fresh.PresetNames.size(), 1u);
  EXPECT_EQ(Utf16ToUtf8(fresh.PresetNames[0]), "x");
}

TEST_F(ConfigReaderTest, LongLinesCostTheirLengthOnce) {
  // A split that copied the rest of the line per token took 14 s on this hot key text; the
  // preset line is as long. Both are cut in one pass.
  FormSettings settings;
  // Each value is about 2,000,000 bytes long. The semicolons make only empty pieces, which don't
  // count towards the limit, so "ab" is accepted as the single name. Only results are compared
  // here; cost that grows with the square of the length shows in the test's running time.
  ApplyConfig("kanji1=" + Repeat(";", 2000000) + "ab\nhotkey1=" + Repeat("ctrl+", 400000) + "a",
              settings, FakeWiden);
  ASSERT_EQ(settings.PresetNames.size(), 1u);
  // The 400,000 repeated "ctrl" tokens must leave the flag set just once, as combining bits does
  // and adding them up would not.
  EXPECT_EQ(settings.HotKey(1).Modifiers, MOD_CONTROL_FLAG);
  EXPECT_EQ(settings.HotKey(1).VirtualKey, static_cast<uint32_t>('A'));
}

}  // namespace
}  // namespace zuvikan
