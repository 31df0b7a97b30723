// The configuration writer: what each change does to the file's lines, what it refuses, and a
// round trip of every key through the reader.
#include "core/config_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/config_bytes_reader.h"
#include "core/config_tests.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// An AppError holds either narrow or wide text. Wide text is turned into UTF-8 so that a message
// can be searched for the UTF-8 literals used below; narrow text is passed on as it is.
std::string MessageOf(const AppError& e) { return e.is_ansi() ? e.ansi() : Utf16ToUtf8(e.wide()); }

// Hot key texts are looked up in a table of names that has to exist before anything is read or
// written. It is built once for the suite and shared by its tests, so a test that touches hot keys
// must use this fixture.
class ConfigWriterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildHotKeyNames(); }
  static void TearDownTestSuite() { FreeHotKeyNames(); }
};

// Sets both halves, so nothing of the slot's former combination stays; zero for both switches it
// off. Slot 6 is the switch key, which also has a name in FSwitchKeyName. This leaves the name
// alone, and a case that wants the two to agree sets both.
void SetSlot(FormSettings& s, int slot, uint32_t modifiers, uint32_t key) {
  s.HotKey(slot).Modifiers = modifiers;
  s.HotKey(slot).VirtualKey = key;
}

constexpr uint32_t kCtrlAlt = MOD_CONTROL_FLAG | MOD_ALT_FLAG;

// One save: the bytes before it, the change made in the window, and the whole file expected after
// it. The files are std::string, so they can hold code-page bytes, byte order marks and, with an
// explicit length, zero bytes.
struct RewriteCase {
  const char* name;
  std::string old_bytes;
  std::function<void(FormSettings&)> change;  // applied to what the old file's lines give
  std::string expected;
};

// Each case's change saved over its old file, from the settings the settings window starts
// from.
template <size_t N>
void ExpectRewrites(const RewriteCase (&cases)[N]) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings start from what the old bytes give, not from the defaults. The writer rewrites
    // a key when its value differs from the file's, so starting from FormSettings() would make
    // other keys in the file look changed as well.
    FormSettings wanted = ReadConfigLeniently(c.old_bytes, kCodec);
    c.change(wanted);
    // An exception is turned into a recorded failure with its message, and the loop goes on, so
    // one refused case does not hide the results of those after it.
    try {
      EXPECT_EQ(WriteConfig(c.old_bytes, wanted, kCodec), c.expected);
    } catch (const AppError& e) {
      ADD_FAILURE() << "raised: " << MessageOf(e);
    }
  }
}

TEST_F(ConfigWriterTest, ChangesTouchOnlyTheirLines) {
  // The comparison covers the whole file, so a changed line end, a reordered line or an extra key
  // fails a case as surely as a wrong value. In the hotkey11 case the change is made to slot 1:
  // the reader takes that spelling for slot 1, and the writer must find the same line instead of
  // appending a hotkey1 line.
  const RewriteCase cases[] = {
      {"nothing changed leaves every byte", "# a\r\n\r\nhotkey1=CTRL+Alt+NUM1\r\nfoo=bar\r\n",
       [](FormSettings&) {}, "# a\r\n\r\nhotkey1=CTRL+Alt+NUM1\r\nfoo=bar\r\n"},
      {"a changed key is rewritten in its own line, comments and unknown keys kept",
       "# slot one\r\n  hotkey1=ctrl+alt+num1\r\nfoo=bar\r\n[x]\r\n",
       [](FormSettings& s) { SetSlot(s, 1, kCtrlAlt, 'Q'); },
       "# slot one\r\n  hotkey1=ctrl+alt+q\r\nfoo=bar\r\n[x]\r\n"},
      {"of duplicated keys the last one, which the reader applies",
       "target_exe=a.exe\ntarget_exe=b.exe\n# end\n",
       [](FormSettings& s) { s.FTargetExe = u"c.exe"; },
       "target_exe=a.exe\ntarget_exe=c.exe\n# end\n"},
      {"a key spelled as the slot rule reads it keeps its spelling", "hotkey11=f5\n",
       [](FormSettings& s) { SetSlot(s, 1, MOD_SHIFT_FLAG | MOD_WIN_FLAG, 0x60); },
       "hotkey11=shift+win+num0\n"},
      {"a slot switched off", "hotkey3=ctrl+alt+num3\r\n",
       [](FormSettings& s) { SetSlot(s, 3, 0, 0); }, "hotkey3=\r\n"},
      {"a new key appended with the file's line end", "# a\n",
       [](FormSettings& s) { s.FDefaultRandom = true; }, "# a\ndefault_random=true\n"},
      {"CR line ends", "# a\rcharset=cp932\r",
       [](FormSettings& s) {
         // Two changes take the two paths at once: charset has a line and is rewritten where it
         // stands, while reading_source has none and is appended. Both must end in a bare CR, the
         // only line end this file uses.
         s.FCharset = Charset::kJis0208;
         s.FReadingSource = ReadingSource::kBuiltin;
       },
       "# a\rcharset=jis0208\rreading_source=builtin\r"},
      {"no final line end stays so when rewritten", "# a\r\ntarget_window_text=x",
       [](FormSettings& s) { s.FTargetWindowText = u"y"; }, "# a\r\ntarget_window_text=y"},
      {"no final line end stays so when appended", "# a\r\nvariant_rescue=true",
       [](FormSettings& s) { s.FJapaneseForms = true; },
       "# a\r\nvariant_rescue=true\r\njapanese_forms=true"},
      {"a new file is written in code page 936 with CR LF", "",
       [](FormSettings& s) {
         // Only these two keys differ from the defaults, so only they are written. The two names
         // share one kanji1 line, joined by a semicolon, and the list comes before default_hira
         // although it is set after it here.
         s.FDefaultHira = false;
         s.PresetNames = {u"织田信长", u"丰臣秀吉"};
       },
       "kanji1=" + Gbk("织田信长;丰臣秀吉") + "\r\ndefault_hira=false\r\n"},
      {"code page 936 kept", Gbk("# 说明\r\nkanji1=织田信长\r\n"),
       [](FormSettings& s) { s.PresetNames.push_back(u"德川家康"); },
       Gbk("# 说明\r\nkanji1=织田信长\r\nkanji1=德川家康\r\n")},
      {"UTF-8 kept", "# 说明\ntarget_window_text=信長\n",
       [](FormSettings& s) { s.FTargetWindowText = u"革新"; }, "# 说明\ntarget_window_text=革新\n"},
      {"UTF-8 with its mark kept", "\xEF\xBB\xBFtarget_exe=a.exe\r\n# 说明\r\n",
       [](FormSettings& s) { s.PresetNames = {u"武田"}; },
       "\xEF\xBB\xBFtarget_exe=a.exe\r\n# 说明\r\nkanji1=武田\r\n"},
      {"list lines: kept in order, new entries where they belong, gone ones removed",
       Gbk("reading=吉川:きっかわ\r\n# 中\r\nreading=今川:いまがわ\r\nreading=北条:ほうじょう\r\n"),
       [](FormSettings& s) {
         // Against the old list, 吉川 and 北条 stay, 今川 goes and two entries are new. 武田 stands before
         // 北条 in the list, so its line goes directly before that one, after the comment; 上杉
         // follows the last kept entry. The kept lines and the comment do not move.
         s.FOwnReadings = {{u"吉川", u"きっかわ"},
                           {u"武田", u"たけだ"},
                           {u"北条", u"ほうじょう"},
                           {u"上杉", u"うえすぎ"}};
       },
       Gbk("reading=吉川:きっかわ\r\n# 中\r\nreading=武田:たけだ\r\nreading=北条:ほうじょう\r\n"
           "reading=上杉:うえすぎ\r\n")},
      {"preset lines: an edited line gives way to the names as they now are",
       "kanji1=a;b\r\n# x\r\nkanji1=c;d\r\n",
       [](FormSettings& s) {
         // The old lines hold a;b and c;d. Neither a nor b is wanted any more, so the first line
         // becomes z in place; c;d still matches and stays whole; e comes after d and gets a line
         // of its own behind it.
         s.PresetNames = {u"z", u"c", u"d", u"e"};
       },
       "kanji1=z\r\n# x\r\nkanji1=c;d\r\nkanji1=e\r\n"},
      {"the switch key written with its name", "hotkey_switch=break\r\n# c\r\n",
       [](FormSettings& s) {
         // Key code 123 is F12, so the combination and the name say the same and the one
         // hotkey_switch line is enough. The name is written with the capitals it has here, not in
         // the lower case used for slot lines.
         SetSlot(s, 6, MOD_CONTROL_FLAG, 123);
         s.FSwitchKeyName = u"Ctrl+F12";
       },
       "hotkey_switch=Ctrl+F12\r\n# c\r\n"},
      {"a switch combination apart from its name gets a slot line after it",
       "hotkey_switch=break\r\n# c\r\n", [](FormSettings& s) { SetSlot(s, 6, 0, 0x91); },
       "hotkey_switch=break\r\nhotkey6=scroll_lock\r\n# c\r\n"},
      {"a later slot-6 line is the one the combination is written in",
       "hotkey_switch=break\r\nhotkey6=f12\r\n",
       [](FormSettings& s) {
         // Here hotkey6 comes after hotkey_switch and is the line that decides the combination.
         // Rewriting the name alone would leave f12 in force at the next read, so both lines have
         // to change.
         SetSlot(s, 6, 0, 0x91);
         s.FSwitchKeyName = u"scroll_lock";
       },
       "hotkey_switch=scroll_lock\r\nhotkey6=scroll_lock\r\n"},
      {"the switch key appended to a file without it", "# c\r\n",
       [](FormSettings& s) {
         // With the name and the combination in agreement, one appended hotkey_switch line carries
         // both and no hotkey6 line is added.
         SetSlot(s, 6, 0, 0x91);
         s.FSwitchKeyName = u"scroll_lock";
       },
       "# c\r\nhotkey_switch=scroll_lock\r\n"},
      {"bytes after a zero byte stay behind the text", std::string("# a\r\n\0tail", 10),
       [](FormSettings& s) { s.FDefaultRandom = true; },
       std::string("# a\r\ndefault_random=true\r\n\0tail", 31)},
  };
  // The zero-byte case gives its lengths, 10 bytes before and 31 after, because a string built
  // from the bare literal would end at the zero and lose the tail. The new key must land before
  // the zero, where it still belongs to the text.
  ExpectRewrites(cases);
}

// A save after a configuration error: the window shows what the other lines say, and a line the
// reader refuses is the player's to mend. It stays byte for byte unless its key is changed; a
// save that turned it into a note or wrote defaults over the lines after it lost his settings.
TEST_F(ConfigWriterTest, RefusedLinesStayUnlessTheirKeyIsChanged) {
  // Lines the reader accepts, with values away from the defaults and one in code-page bytes. If a
  // save took the settings after a refused line for defaults, these lines would change or vanish
  // and the comparison would show it.
  const std::string tail = "variant_rescue=true\r\nname_forms=true\r\ntarget_exe=game.exe\r\n" +
                           Gbk("kanji1=织田;丰臣\r\n");
  // A refused line gives no value, so its key stands at its default. For default_hira that is
  // true: wanting false counts as a change and takes over the line, while leaving it at true keeps
  // the line as it is. Where a later line applies, as in yes followed by true, the later one is
  // rewritten and the refused one goes behind "#", so that the next read no longer stumbles over
  // it.
  const RewriteCase cases[] = {
      {"nothing changed leaves every byte", "default_hira=yes\r\n" + tail, [](FormSettings&) {},
       "default_hira=yes\r\n" + tail},
      {"another key changed: the refused line and the lines after it stay",
       "# a\r\ndefault_hira=yes\r\n" + tail, [](FormSettings& s) { s.FDefaultRandom = true; },
       "# a\r\ndefault_hira=yes\r\n" + tail + "default_random=true\r\n"},
      {"its key changed: the value takes the refused line's place", "default_hira=yes\r\n# b\r\n",
       [](FormSettings& s) { s.FDefaultHira = false; }, "default_hira=false\r\n# b\r\n"},
      {"its key changed: a refused line before the applying one becomes a note",
       "default_hira=yes\r\ndefault_hira=true\r\n", [](FormSettings& s) { s.FDefaultHira = false; },
       "#default_hira=yes\r\ndefault_hira=false\r\n"},
      {"a refused line of a slot takes the slot's new combination", "hotkey1=ctrl+nokey\n",
       [](FormSettings& s) { SetSlot(s, 1, kCtrlAlt, 'Q'); }, "hotkey1=ctrl+alt+q\n"},
      {"a refused slot line stays while another slot changes", "hotkey1=ctrl+nokey\n",
       [](FormSettings& s) { SetSlot(s, 2, kCtrlAlt, 'Q'); },
       "hotkey1=ctrl+nokey\nhotkey2=ctrl+alt+q\n"},
      {"lines of no key the player can change stay",
       "hotkeys are below\r\nhotkey7=f5\r\nhotkey1=ctrl+alt+num1\r\n",
       [](FormSettings& s) { SetSlot(s, 1, kCtrlAlt, 'Q'); },
       "hotkeys are below\r\nhotkey7=f5\r\nhotkey1=ctrl+alt+q\r\n"},
      {"a refused switch line stays while its key is left alone",
       "hotkey_switch=nokey\r\ndefault_random=false\r\n",
       [](FormSettings& s) { s.FDefaultRandom = true; },
       "hotkey_switch=nokey\r\ndefault_random=true\r\n"},
      {"a refused list line stays while the list is left alone",
       Gbk("reading=曹操\r\nreading=吉川:きっかわ\r\n"),
       [](FormSettings& s) { s.FTargetExe = u"a.exe"; },
       Gbk("reading=曹操\r\nreading=吉川:きっかわ\r\ntarget_exe=a.exe\r\n")},
      {"a refused list line becomes a note once the list changes",
       Gbk("reading=曹操\r\nreading=吉川:きっかわ\r\n"),
       [](FormSettings& s) {
         // Appending an entry changes the list as a whole, and that is what turns the refused line
         // into a note. The accepted line keeps its bytes and the new entry goes after it.
         s.FOwnReadings.push_back({u"武田", u"たけだ"});
       },
       Gbk("#reading=曹操\r\nreading=吉川:きっかわ\r\nreading=武田:たけだ\r\n")},
      {"a refused phrases line stays while its key is left alone",
       "phrases=yes\r\ndefault_random=false\r\n", [](FormSettings& s) { s.FDefaultRandom = true; },
       "phrases=yes\r\ndefault_random=true\r\n"},
      {"phrases changed: the value takes the refused line's place", "phrases=yes\r\n# b\r\n",
       [](FormSettings& s) { s.FPhrases = true; }, "phrases=true\r\n# b\r\n"},
      {"a refused word line stays while the words are left alone",
       Gbk("word=皇后:后\r\nword=干吉:干吉\r\n"), [](FormSettings& s) { s.FTargetExe = u"a.exe"; },
       Gbk("word=皇后:后\r\nword=干吉:干吉\r\ntarget_exe=a.exe\r\n")},
      {"a refused word line becomes a note once the words change",
       Gbk("word=皇后:后\r\nword=干吉:干吉\r\n"),
       [](FormSettings& s) {
         // The words follow the same rule as the readings: a change anywhere in the list puts its
         // refused lines behind "#", although the new entry has nothing to do with them.
         s.FOwnWords.push_back({u"于禁", u"于禁"});
       },
       Gbk("#word=皇后:后\r\nword=干吉:干吉\r\nword=于禁:于禁\r\n")},
  };
  ExpectRewrites(cases);
}

TEST_F(ConfigWriterTest, WhatCannotBeWrittenIsRefusedWithItsKey) {
  // Each case starts from an empty file, so the changed value is the only thing that can be
  // refused. The line break case shows why this matters: its value would otherwise put a second
  // line, hotkey1=f1, into the file as a setting of its own.
  const struct {
    const char* name;
    std::string old_bytes;
    std::function<void(FormSettings&)> change;
    // Text the message must contain so that the player can find the culprit: the key as the file
    // spells it, or the character or name that cannot be written.
    const char* message_part;
  } cases[] = {
      {"a line break in a value", "", [](FormSettings& s) { s.FTargetExe = u"a\r\nhotkey1=f1"; },
       "target_exe"},
      {"a character code page 936 lacks", "", [](FormSettings& s) { s.FTargetWindowText = u"aก"; },
       "ก"},
      {"a preset name with a semicolon", "", [](FormSettings& s) { s.PresetNames = {u"a;b"}; },
       "kanji1"},
      {"an empty preset name", "", [](FormSettings& s) { s.PresetNames = {u""}; }, "kanji1"},
      {"a key the file cannot write", "", [](FormSettings& s) { SetSlot(s, 2, kCtrlAlt, 0xFF); },
       "hotkey2"},
      {"a modifier without a name", "", [](FormSettings& s) { SetSlot(s, 4, 0x4000, 'A'); },
       "hotkey4"},
      {"a switch name that is no hot key text", "",
       [](FormSettings& s) { s.FSwitchKeyName = u"Pause"; }, "Pause"},
      {"a value the reader would trim", "", [](FormSettings& s) { s.FTargetExe = u"a.exe "; },
       "target_exe"},
      {"a reading the reader refuses", "",
       [](FormSettings& s) {
         // The entry can be put into bytes without trouble, as both sides exist in the code page.
         // It is refused because a reading in Latin letters would not be accepted when read back.
         s.FOwnReadings = {{u"吉川", u"kikkawa"}};
       },
       "reading"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormSettings wanted = ReadConfigLeniently(c.old_bytes, kCodec);
    c.change(wanted);
    try {
      WriteConfig(c.old_bytes, wanted, kCodec);
      // Reached only when WriteConfig returns, so a value that is silently accepted fails the
      // case.
      ADD_FAILURE() << "written";
    } catch (const AppError& e) {
      EXPECT_NE(MessageOf(e).find(c.message_part), std::string::npos) << MessageOf(e);
    }
  }
}

// What the writer writes reads back as written: the next start takes the encoding the writer
// wrote in. Short code-page text is often valid UTF-8 (陆钱 is C2 BD C7 AE, "½Ǯ"), and UTF-8
// that is left with little but Latin letters can read better in the code page.
TEST_F(ConfigWriterTest, WrittenFilesReadBackInTheirOwnEncoding) {
  const struct {
    const char* name;
    std::string old_bytes;
    // The complete list of names after the save, not an addition to the old one. An empty list
    // removes the kanji1 line altogether, which in the last two cases brings the line starting
    // with FF FE or FE FF to the front of the file.
    std::vector<std::u16string> presets;
    std::string expected;
  } cases[] = {
      {"a new file in code page 936, though its bytes are valid UTF-8",
       "",
       {u"陆钱", u"郑"},
       Gbk("kanji1=陆钱;郑\r\n")},
      {"a file of ASCII alone stays in the code page",
       "# a\nhotkey1=ctrl+alt+num1\n",
       {u"魏", u"史"},
       Gbk("# a\nhotkey1=ctrl+alt+num1\nkanji1=魏;史\n")},
      {"code-page bytes that read as UTF-8 are written in UTF-8 (鍦板浘 is 地图 in UTF-8)",
       "# a\r\n",
       {u"鍦板浘"},
       "# a\r\nkanji1=鍦板浘\r\n"},
      {"UTF-8 that the code page would read better gets its mark",
       "# 说明\nkanji1=武田\n",
       {u"Ōda"},
       "\xEF\xBB\xBF# 说明\nkanji1=Ōda\n"},
      {"UTF-8 that stays plausible stays without its mark",
       "# 说明\nkanji1=武田\n",
       {u"织田"},
       "# 说明\nkanji1=织田\n"},
      // Left first when the line above goes, the line would read as a mark of UTF-16.
      {"a line that would open the file like a byte order mark gets an empty line before it",
       "kanji1=武\r\n\xFF\xFEx=1\r\n",
       {},
       "\r\n\xFF\xFEx=1\r\n"},
      {"and so in the other byte order", "kanji1=武\n\xFE\xFFx=1\n", {}, "\n\xFE\xFFx=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormSettings wanted = ReadConfigLeniently(c.old_bytes, kCodec);
    wanted.PresetNames = c.presets;
    std::string written;
    try {
      written = WriteConfig(c.old_bytes, wanted, kCodec);
    } catch (const AppError& e) {
      // FAIL leaves the whole test, so the cases after this one do not run; without the written
      // bytes there is nothing to read back.
      FAIL() << MessageOf(e);
    }
    EXPECT_EQ(written, c.expected);
    FormSettings read;
    // The strict reader is used here, not the lenient one that supplied the starting settings: a
    // line it refuses raises and fails the test instead of being passed over.
    ASSERT_NO_THROW(ReadConfigFile(written, u"ZuvikanConf.txt", read, &Widen936));
    ExpectSettings(read, wanted);
    // A second save of the same settings must return the same bytes. This would catch a byte order
    // mark or a leading empty line being added again at each save.
    EXPECT_EQ(WriteConfig(written, wanted, kCodec), written);
  }
}

// Code-page text that stays would be misread once the file reads as UTF-8: nothing is written.
TEST_F(ConfigWriterTest, CodePageTextThatStaysIsNotTurnedIntoUtf8) {
  // 陆 (C2 BD) reads better in code page 936 than as UTF-8 "½"; a new name whose bytes read as
  // plausible UTF-8 where the code page gives a vertical bracket would tip the file to UTF-8.
  const std::string old_bytes = Gbk("# 陆\r\nkanji1=明\r\n");
  // The test depends on this starting point. 明 is C3 F7 in the code page, which is not valid
  // UTF-8; once that name is replaced, the remaining bytes can all be taken for UTF-8.
  ASSERT_EQ(DetectConfigEncoding(old_bytes, &Widen936), ConfigEncoding::kAnsi);
  FormSettings wanted = ReadConfigLeniently(old_bytes, kCodec);
  // The name is built from its code-page bytes, so writing it in the code page yields exactly
  // these six, which are also two valid UTF-8 characters. Switching the file to UTF-8 is no way
  // out either, because the comment with 陆 stays and is not ASCII.
  wanted.PresetNames = {Widen936("\xE5\xA1\xA6\xE5\xB0\xA1")};
  try {
    const std::string written = WriteConfig(old_bytes, wanted, kCodec);
    ADD_FAILURE() << "written: " << written;
  } catch (const AppError& e) {
    // The message has to name the encoding as the reason and, in the check after it, tell the
    // player that nothing was saved.
    EXPECT_NE(MessageOf(e).find("UTF-8"), std::string::npos) << MessageOf(e);
    EXPECT_NE(MessageOf(e).find("没有保存"), std::string::npos) << MessageOf(e);
  }
  // Text that keeps the file in code page 936 is written in it as before.
  wanted.PresetNames = {u"织田"};
  EXPECT_EQ(WriteConfig(old_bytes, wanted, kCodec), Gbk("# 陆\r\nkanji1=织田\r\n"));
}

// A lone last byte would be lost by the rewrite: the file is left as it is.
TEST_F(ConfigWriterTest, Utf16FilesOfOddLengthAreRefused) {
  for (ByteOrder order : {ByteOrder::kLittleEndian, ByteOrder::kBigEndian}) {
    // UTF-16 takes two bytes for each code unit, so one more byte makes the length odd. U+FEFF at
    // the front becomes the byte order mark, FF FE or FE FF, by which the file is known as UTF-16.
    const std::string old_bytes = TextToUtf16Bytes(u"\uFEFF# 说明\r\n", order) + "x";
    FormSettings wanted;
    // A real change is asked for, so the save has something to write and the refusal is not just a
    // case of nothing to do.
    wanted.FDefaultRandom = true;
    try {
      const std::string written = WriteConfig(old_bytes, wanted, kCodec);
      ADD_FAILURE() << "written, " << written.size() << " bytes";
    } catch (const AppError& e) {
      EXPECT_NE(MessageOf(e).find("UTF-16"), std::string::npos) << MessageOf(e);
      EXPECT_NE(MessageOf(e).find("没有保存"), std::string::npos) << MessageOf(e);
    }
  }
}

TEST_F(ConfigWriterTest, HotKeyTextsNameModifiersInOneOrder) {
  std::string text;
  TMyHotKey key;
  // The flags are combined in the reverse of the order expected below, to show that the text
  // follows the writer's own order: ctrl, alt, shift, win, then the key.
  key.Modifiers = MOD_WIN_FLAG | MOD_SHIFT_FLAG | MOD_ALT_FLAG | MOD_CONTROL_FLAG;
  key.VirtualKey = 0x13;
  ASSERT_TRUE(HotKeyConfigText(key, text));
  EXPECT_EQ(text, "ctrl+alt+shift+win+break");
  key.VirtualKey = 0;  // off, whatever the modifiers
  // The string still holds the first result, so the empty text expected next also shows that the
  // call overwrites it and does not merely leave it alone.
  ASSERT_TRUE(HotKeyConfigText(key, text));
  EXPECT_EQ(text, "");
}

// Every key away from its default, in one settings record.
FormSettings EveryKeyChanged() {
  FormSettings s;
  SetSlot(s, 1, kCtrlAlt, 'Q');
  SetSlot(s, 2, MOD_SHIFT_FLAG, 112);
  SetSlot(s, 3, 0, 0);
  SetSlot(s, 4, MOD_WIN_FLAG, '7');
  SetSlot(s, 5, kCtrlAlt | MOD_SHIFT_FLAG, 0x69);
  // Must stay in step with the name on the next line. If the two differed, the writer would need a
  // hotkey6 line besides hotkey_switch.
  SetSlot(s, 6, MOD_CONTROL_FLAG, 0x91);
  s.FSwitchKeyName = u"ctrl+scroll_lock";
  s.FDefaultHira = false;
  s.FDefaultRandom = true;
  s.FTargetExe = u"游戏.exe";
  s.FTargetWindowClass = u"GAME_WINDOW";
  // Has a leading space and an equals sign inside the value; both must survive, so the key has to
  // end at the first equals sign and the space may not be trimmed.
  s.FTargetWindowText = u" 信长之野望 = 革新";
  // The names are joined by semicolons, so the last one's leading space falls inside the line, and
  // an equals sign in a name must not be taken for the end of the key.
  s.PresetNames = {u"织田信长", u"a=b", u" 丰臣秀吉"};
  s.FReadingSource = ReadingSource::kIme;
  s.FVariantRescue = true;
  s.FJapaneseForms = true;
  s.FNameForms = true;
  s.FPhrases = true;
  s.FCharset = Charset::kJis0208;
  s.FOwnReadings = {{u"吉川", u"きっかわ"}, {u"今川", u"イマガワ"}};
  s.FOwnWords = {{u"皇后", u"皇后"}, {u"于禁", u"于禁"}};
  s.FRoster = u"名单\\武将.csv";
  s.FRosterNext = {MOD_CONTROL_FLAG | MOD_ALT_FLAG, 'N'};
  s.FRosterPrev = {MOD_SHIFT_FLAG, 0x70};  // shift+f1
  s.FTypingMessages = TypingMessages::kBytes;
  return s;
}

std::string SampleBytes() {
  // Opened in binary so that line ends and code-page bytes arrive unchanged. A file that cannot be
  // opened gives an empty string, which the caller must check, since the writer would take it for
  // a new file.
  std::ifstream file(ZUVIKAN_SAMPLE_CONFIG, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST_F(ConfigWriterTest, EveryKeyReadsBackAsSaved) {
  const std::string sample = SampleBytes();
  ASSERT_FALSE(sample.empty()) << ZUVIKAN_SAMPLE_CONFIG;
  const struct {
    const char* name;
    std::string old_bytes;
  } files[] = {
      {"a new file", ""},
      {"the sample, in code page 936", sample},
      {"a UTF-8 file with comments", "# 说明\nhotkey1=ctrl+alt+num1\nkanji1=武田\n# 末\n"},
      {"a UTF-8 file with its mark and a full-width equals sign",
       "\xEF\xBB\xBFhotkey1＝ctrl+alt+num1\r\n# 末\r\n"},
  };
  // Used as it stands for each file, without reading the file first, so every key the old file
  // sets otherwise or lacks has to be written.
  const FormSettings wanted = EveryKeyChanged();
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    std::string written;
    try {
      written = WriteConfig(file.old_bytes, wanted, kCodec);
    } catch (const AppError& e) {
      FAIL() << MessageOf(e);
    }
    // Read as the next start reads it.
    FormSettings read;
    ASSERT_NO_THROW(ReadConfigFile(written, u"ZuvikanConf.txt", read, &Widen936));
    ExpectSettings(read, wanted);
    // Saving the same again changes nothing.
    EXPECT_EQ(WriteConfig(written, wanted, kCodec), written);
    // Every comment line of the old file is still there, in its order.
    size_t at = 0;
    for (const std::string& line : SplitConfigLines(file.old_bytes)) {
      // Other lines may be rewritten or removed, so only comments are looked for. They are
      // compared as bytes, so a save that changed their encoding would fail here too.
      if (line.empty() || line[0] != '#') continue;
      at = written.find(line, at);
      ASSERT_NE(at, std::string::npos) << line;
    }
  }
  // And back to the defaults: the sample then reads as the defaults but for its own choices.
  const std::string back = WriteConfig(WriteConfig(sample, wanted, kCodec), FormSettings(), kCodec);
  // The first of the two saves moves the keys off their defaults, so the second cannot just leave
  // lines out of the file's way: it has to bring each value back.
  FormSettings read;
  ReadConfigFile(back, u"ZuvikanConf.txt", read, &Widen936);
  ExpectSettings(read, FormSettings());
}

// A file saved as UTF-16 is saved back as UTF-16 in its byte order, its comments kept.
TEST_F(ConfigWriterTest, Utf16FilesStayUtf16InTheirByteOrder) {
  const std::u16string text = u"\uFEFF# 说明\r\nhotkey1=ctrl+alt+num1\r\nkanji1=武田\r\n";
  for (ByteOrder order : {ByteOrder::kLittleEndian, ByteOrder::kBigEndian}) {
    SCOPED_TRACE(order == ByteOrder::kBigEndian ? "big-endian" : "little-endian");
    const std::string old_bytes = TextToUtf16Bytes(text, order);
    const FormSettings wanted = EveryKeyChanged();
    std::string written;
    try {
      written = WriteConfig(old_bytes, wanted, kCodec);
    } catch (const AppError& e) {
      FAIL() << MessageOf(e);
    }
    // The first two bytes are the byte order mark, so this fails if the mark is dropped or the
    // byte order is swapped.
    EXPECT_EQ(written.substr(0, 2), old_bytes.substr(0, 2));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the mark and the comment. Decoding from offset 0 keeps the mark in the
    // text, which is why it is part of what is expected.
    EXPECT_EQ(Utf16BytesToText(written, 0, order).rfind(u"\uFEFF# 说明\r\n", 0), 0u);
    FormSettings read;
    ASSERT_NO_THROW(ReadConfigFile(written, u"ZuvikanConf.txt", read, &Widen936));
    ExpectSettings(read, wanted);
    EXPECT_EQ(WriteConfig(written, wanted, kCodec), written);
  }
}

}  // namespace
}  // namespace zuvikan
