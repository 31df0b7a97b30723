// A whole configuration file: which encoding it is read in, and where an error is placed.
#include "core/config_bytes_reader.h"

#include <gtest/gtest.h>

#include "core/config_tests.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Checks how a configuration file is read from its raw bytes: first the encoding chosen for them,
// then what ReadConfigFile leaves in a FormSettings or raises. Most tests run a table of cases in
// a loop, under a trace of the case's name, and each read gets a fresh FormSettings so that no
// case sees another's values. Errors are caught as AppError and compared as UTF-8 text. The
// fixture holds the hot key names for the tests that read whole files, while the encoding test
// reads no keys and does without it.
constexpr uint32_t kNumPad1 = 0x61;  // slot 1's default key

// An 8-bit message comes back byte for byte, a wide one as UTF-8. ReadConfigFile raises wide
// errors, so its messages can be compared with the UTF-8 literals here.
std::string MessageOf(const AppError& e) { return e.is_ansi() ? e.ansi() : Utf16ToUtf8(e.wide()); }

// The files these tests read set hot keys, and the expected messages depend on key names being
// known, so every test that reads a file belongs to this fixture.
class ConfigFileTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, not before each one: the tests share the names and
  // must leave them in place.
  static void SetUpTestSuite() { BuildHotKeyNames(); }
  static void TearDownTestSuite() { FreeHotKeyNames(); }
};

// Detection alone, with no line applied. The bytes after "kanji1=" decide most cases: E5 90 is 吉
// without its last byte, so it is not valid UTF-8 and the file falls to the code page.
TEST(ConfigEncodingTest, Utf8WhenMarkedOrReadingBetterThanTheCodePage) {
  const struct {
    const char* name;
    // A std::string can hold a zero byte if it is built with its length: "kanji1=吉川", a zero and
    // FF make 7 + 6 + 1 + 1 = 15 bytes. A wrong length would drop the bytes that the case is
    // about.
    std::string bytes;
    ConfigEncoding encoding;
  } cases[] = {
      {"empty", "", ConfigEncoding::kAnsi},
      {"ASCII alone reads as it always did", "hotkey1=ctrl+alt+a\r\n", ConfigEncoding::kAnsi},
      {"a byte order mark alone", "\xEF\xBB\xBF", ConfigEncoding::kUtf8},
      {"a byte order mark before ASCII", "\xEF\xBB\xBFhotkey1=f5", ConfigEncoding::kUtf8},
      {"UTF-16, read in its UTF-8 form", "\xFF\xFEh\0", ConfigEncoding::kUtf8},
      {"big-endian UTF-16 too", "\xFE\xFF\0h", ConfigEncoding::kUtf8},
      {"the sample's reading line", "reading=吉川:きっかわ\r\n", ConfigEncoding::kUtf8},
      {"four-byte character", "kanji1=\xF0\xA0\x80\x8B", ConfigEncoding::kUtf8},
      {"吉川 in code page 936", "reading=\xBC\xAA\xB4\xA8:x", ConfigEncoding::kAnsi},
      {"织田信长 in code page 936", "kanji1=\xD6\xAF\xCC\xEF\xD0\xC5\xB3\xA4",
       ConfigEncoding::kAnsi},
      {"overlong form", "kanji1=\xC0\x80", ConfigEncoding::kAnsi},
      {"overlong three bytes", "kanji1=\xE0\x80\x80", ConfigEncoding::kAnsi},
      {"surrogate", "kanji1=\xED\xA0\x80", ConfigEncoding::kAnsi},
      {"past U+10FFFF", "kanji1=\xF4\x90\x80\x80", ConfigEncoding::kAnsi},
      {"cut off at the end", "kanji1=\xE5\x90", ConfigEncoding::kAnsi},
      {"one bad byte among UTF-8", "kanji1=吉川\xFF", ConfigEncoding::kAnsi},
      {"the text ends at a zero byte", std::string("kanji1=吉川\0\xFF", 15), ConfigEncoding::kUtf8},
      {"multi-byte text only after the zero byte", std::string("a=b\0吉", 7),
       ConfigEncoding::kAnsi},
      // Short code-page text that is valid UTF-8 as well, of letters no one writes here.
      {"陆钱 in code page 936, \"½Ǯ\" in UTF-8", "kanji1=\xC2\xBD\xC7\xAE", ConfigEncoding::kAnsi},
      {"郑 in code page 936", "kanji1=\xD6\xA3", ConfigEncoding::kAnsi},
      {"魏;史 in code page 936", "kanji1=\xCE\xBA;\xCA\xB7\r\n", ConfigEncoding::kAnsi},
      {"code-page text whose UTF-8 is an extension ideograph", "kanji1=\xE4\xA1\xB0\xE4\xB0\xA1",
       ConfigEncoding::kAnsi},
      {"UTF-8 of Latin letters that the code page reads as ideographs", "a=\xC5\x8C",
       ConfigEncoding::kAnsi},
      // UTF-8 that the code page reads as ideographs too keeps its UTF-8.
      {"UTF-8 beside its code-page reading 鍦板浘", "kanji1=地图", ConfigEncoding::kUtf8},
      {"UTF-8 of a Latin letter beside Chinese that the code page reads whole: only a mark "
       "keeps it UTF-8",
       "# Ōda\r\nkanji1=织田信长\r\n", ConfigEncoding::kAnsi},
      {"UTF-8 full-width punctuation and quotes", "# 说明：“甲”、『乙』……\r\n",
       ConfigEncoding::kUtf8},
      {"UTF-8 half-width katakana", "reading=吉川:ｷｯｶﾜ", ConfigEncoding::kUtf8},
      {"UTF-8 extension ideographs the code page cannot read",
       "kanji1=\xF0\xA0\x80\x8B\xE3\x90\x80", ConfigEncoding::kUtf8},
  };
  for (const auto& c : cases) {
    // The loop checks all cases at one place in the code, so only this name tells which one
    // failed.
    SCOPED_TRACE(c.name);
    // The widener is an input as much as the bytes are: valid UTF-8 without a mark is weighed
    // against what the code page makes of the same bytes.
    EXPECT_EQ(DetectConfigEncoding(c.bytes, &Widen936), c.encoding);
  }
}

// The same three lines are read bare and behind the mark and must leave the same settings, one for
// each kind of value: a list, a reading and a hot key.
TEST_F(ConfigFileTest, Utf8FilesWithAndWithoutTheMarkReadTheirChineseAndKana) {
  const std::string lines = "kanji1=织田;丰臣\r\nreading=吉川:きっかわ\r\nhotkey1=ctrl+alt+a\r\n";
  for (const std::string& bytes : {lines, "\xEF\xBB\xBF" + lines}) {
    FormSettings settings;
    // A read that raises ends the test here, since the checks below would then look at half-filled
    // settings.
    ASSERT_NO_THROW(ReadConfigFile(bytes, u"ZuvikanConf.txt", settings, FakeWiden));
    EXPECT_EQ(settings.PresetNames, (std::vector<std::u16string>{u"织田", u"丰臣"}));
    // Must hold before the next two lines, which index the first entry.
    ASSERT_EQ(settings.FOwnReadings.size(), 1u);
    EXPECT_EQ(settings.FOwnReadings[0].Kanji, u"吉川");
    EXPECT_EQ(settings.FOwnReadings[0].Kana, u"きっかわ");
    // A letter's virtual key is the code of its capital, so "ctrl+alt+a" gives 'A'; the modifiers
    // are not checked here.
    EXPECT_EQ(settings.HotKey(1).VirtualKey, static_cast<uint32_t>('A'));
  }
  // The mark on its own line is no key: the first line's key is read all the same.
  FormSettings marked;
  // A mark left on the line would make the key "\xEF\xBB\xBFkanji1", which matches no rule and is
  // passed over without an error. Only the missing name would show it.
  ReadConfigFile("\xEF\xBB\xBFkanji1=x", u"ZuvikanConf.txt", marked, FakeWiden);
  EXPECT_EQ(marked.PresetNames, std::vector<std::u16string>{u"x"});
  // Any other file goes through the system's code page, as before, and so does code-page text
  // that is valid UTF-8 only by chance.
  FormSettings ansi;
  // BC cannot start a UTF-8 character, so this text can only go through the widener passed in.
  ReadConfigFile("kanji1=\xBC\xD7", u"ZuvikanConf.txt", ansi, FakeWiden);
  EXPECT_EQ(ansi.PresetNames, std::vector<std::u16string>{u"甲"});
  FormSettings gbk;
  // The second kanji1 line adds to the first one's names and does not replace them, hence four
  // names from two lines.
  ReadConfigFile(Gbk("kanji1=陆钱;郑\r\nkanji1=魏;史\r\n"), u"ZuvikanConf.txt", gbk, &Widen936);
  // An empty list gives an empty name here, so the check fails cleanly and does not index past the
  // end.
  EXPECT_EQ(Utf16ToUtf8(gbk.PresetNames.empty() ? u"" : gbk.PresetNames[0]), "陆钱");
  EXPECT_EQ(gbk.PresetNames, (std::vector<std::u16string>{u"陆钱", u"郑", u"魏", u"史"}));
}

// Notepad's "Unicode" files, of either byte order: before, the first zero byte ended the text
// and every key was lost, and a big-endian file was read so still.
TEST_F(ConfigFileTest, Utf16FilesReadAsTheirUtf8Form) {
  // The leading U+FEFF is the byte order mark: written in the chosen order it becomes FF FE or FE
  // FF, which is all that tells the two files apart for the reader.
  const std::u16string lines =
      u"\uFEFFkanji1=织田;丰臣\r\nreading=吉川:きっかわ\r\nhotkey1=ctrl+alt+a\r\n";
  for (ByteOrder order : {ByteOrder::kLittleEndian, ByteOrder::kBigEndian}) {
    SCOPED_TRACE(order == ByteOrder::kBigEndian ? "big-endian" : "little-endian");
    FormSettings settings;
    ASSERT_NO_THROW(
        ReadConfigFile(TextToUtf16Bytes(lines, order), u"ZuvikanConf.txt", settings, FakeWiden));
    EXPECT_EQ(settings.PresetNames, (std::vector<std::u16string>{u"织田", u"丰臣"}));
    ASSERT_EQ(settings.FOwnReadings.size(), 1u);
    EXPECT_EQ(settings.FOwnReadings[0].Kana, u"きっかわ");
    EXPECT_EQ(settings.HotKey(1).VirtualKey, static_cast<uint32_t>('A'));
  }
}

// A lone last byte is half a character: said at the line it ends, which is not applied.
TEST_F(ConfigFileTest, Utf16FilesOfOddLengthAreSaidNotCut) {
  const struct {
    const char* name;
    std::u16string text;
    // The part of the message that names the line, counted from 1.
    const char* line;
    // The names from the lines before the cut one, which keep their effect.
    std::vector<std::u16string> presets;
  } cases[] = {
      {"after the last line end", u"kanji1=甲\r\nkanji1=乙\r\n", "第 3 行", {u"甲", u"乙"}},
      {"inside the last line", u"kanji1=甲\r\nkanji1=乙", "第 2 行", {u"甲"}},
  };
  for (const auto& c : cases) {
    for (ByteOrder order : {ByteOrder::kLittleEndian, ByteOrder::kBigEndian}) {
      SCOPED_TRACE(c.name);
      FormSettings settings;
      try {
        ReadConfigFile(TextToUtf16Bytes(u"\uFEFF" + c.text, order) + "\x0A", u"ZuvikanConf.txt",
                       settings, FakeWiden);
        // Without this a read that returns normally would pass, because the message checks run
        // only in the handler.
        ADD_FAILURE() << "no error raised";
      } catch (const AppError& e) {
        // rfind with position 0 matches only at the start, so the file's name and the line must
        // open the message.
        EXPECT_EQ(MessageOf(e).rfind(std::string("ZuvikanConf.txt ") + c.line + "：", 0), 0u)
            << MessageOf(e);
        // Tells the odd-length message from one the reader could raise at the same line.
        EXPECT_NE(MessageOf(e).find("UTF-16"), std::string::npos) << MessageOf(e);
      }
      // Checked after the error: in the second case 乙 is missing although its own two bytes are
      // whole, as its line is not applied.
      EXPECT_EQ(settings.PresetNames, c.presets);
    }
  }
}

TEST_F(ConfigFileTest, ErrorsSayTheFileAndLineBeforeTheMessageAndAHintInChinese) {
  const struct {
    const char* name;
    std::string bytes;
    const char* message;  // the first line
    // Compared as a prefix, so a case may give only the hint's beginning.
    const char* hint;     // the second
  } cases[] = {
      {"blanks around = on line 3",
       "default_hira=true\r\n# hot keys\r\nhotkey1 = ctrl+alt+num1\r\n",
       "ZuvikanConf.txt 第 3 行：' ' is not a valid integer value",
       "（hotkey 后面要紧跟一个 1 到 6 的数字，例如 hotkey1=。）"},
      {"empty lines count; CR, LF and CR LF each end one",
       "\r\n\n\rdefault_random=1\r\rdefault_hira=no",
       "ZuvikanConf.txt 第 6 行：'no' is not a valid boolean value",
       "（这里只能写 true 或 false。）"},
      {"the mark changes no number", "\xEF\xBB\xBFkanji1=a\nhotkey9=f1",
       "ZuvikanConf.txt 第 2 行：Assertion failure (ZuvikanMain, line 958)",
       "（hotkey 后面的数字只能是 1 到 6。）"},
      {"an 8-bit hot key message in a UTF-8 file", "kanji1=吉\nhotkey1=ctrl+吉",
       "ZuvikanConf.txt 第 2 行：The hot key is not recognized: ctrl+吉",
       "（热键的写法不对：修饰键和按键用 + 连接，例如 "
       "ctrl+alt+num1；能用的名称见配置文件开头的说明。）"},
      {"an 8-bit hot key message in an ANSI file", "hotkey2=\xBC\xD7",
       "ZuvikanConf.txt 第 1 行：The hot key is not recognized: 甲", "（热键的写法不对："},
      {"a UTF-16 file", "\xFF\xFE" + TextToUtf16Bytes(u"kanji1=吉\nhotkey1=ctrl+吉"),
       "ZuvikanConf.txt 第 2 行：The hot key is not recognized: ctrl+吉", "（热键的写法不对："},
      {"a UTF-8 value quoted", "default_hira=是",
       "ZuvikanConf.txt 第 1 行：'是' is not a valid boolean value",
       "（这里只能写 true 或 false。）"},
      {"a reading in UTF-8", "reading=吉川",
       "ZuvikanConf.txt 第 1 行：'吉川' is not a valid reading",
       "（写法是 reading=名字:假名，假名只能用平假名、片假名和“ー”（ゔ 请写成 ヴ）。）"},
      {"a kana that Shift-JIS lacks", "reading=吉川:きっかわ\nreading=吉川:きっゕわ",
       "ZuvikanConf.txt 第 2 行：'吉川:きっゕわ' is not a valid reading", "（写法是 reading="},
      {"a reading source", "reading_source=msime",
       "ZuvikanConf.txt 第 1 行：'msime' is not a valid reading source",
       "（这里只能写 auto、ime 或 builtin。）"},
      {"a typing form", "typing_messages=ansi",
       "ZuvikanConf.txt 第 1 行：'ansi' is not a valid typing_messages value",
       "（这里只能写 auto、bytes 或 unicode。）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormSettings settings;
    try {
      ReadConfigFile(c.bytes, u"ZuvikanConf.txt", settings, FakeWiden);
      ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
      const std::string message = MessageOf(e);
      // The first CR LF parts the message from its hint.
      const size_t line_end = message.find("\r\n");
      // Needed before the substr calls: npos + 2 would wrap round to 1.
      ASSERT_NE(line_end, std::string::npos) << message;
      EXPECT_EQ(message.substr(0, line_end), c.message);
      EXPECT_EQ(message.substr(line_end + 2).rfind(c.hint, 0), 0u) << message;
    }
  }
  // The lines before the error keep their effect.
  FormSettings settings;
  // The first line is good and the second is refused, and nothing is rolled back when the error
  // leaves.
  EXPECT_THROW(
      ReadConfigFile("kanji1=织田\nhotkey1=no_such_key", u"ZuvikanConf.txt", settings, FakeWiden),
      AppError);
  EXPECT_EQ(settings.PresetNames, std::vector<std::u16string>{u"织田"});
}

TEST_F(ConfigFileTest, FullWidthEqualsIsTakenAsEquals) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> presets;
    // 'A' when the file's hot key was applied, kNumPad1 when slot 1 kept its default, 0 when an
    // empty value switched it off.
    uint32_t slot1_key;
  } cases[] = {
      {"UTF-8", "kanji1＝织田;丰臣\nhotkey1＝ctrl+alt+a", {u"织田", u"丰臣"}, 'A'},
      {"code page 936",
       "kanji1\xA3\xBD\xBC\xD7\nhotkey1\xA3\xBD"
       "ctrl+alt+a",
       {u"甲"},
       'A'},
      {"the first of the two splits",
       "kanji1=a＝b;c\nkanji1＝d=e",
       {u"a＝b", u"c", u"d=e"},
       kNumPad1},
      {"a blank before it stays part of the key", "kanji1 ＝x\nhotkey1＝", {}, 0},
      {"after other text it is text", "说明＝kanji1\n#＝＝\nkanji1＝", {}, kNumPad1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormSettings settings;
    // Lines with an unknown key, such as "kanji1 " with its blank or "说明＝kanji1", are passed over
    // without an error.
    ASSERT_NO_THROW(ReadConfigFile(c.bytes, u"ZuvikanConf.txt", settings, FakeWiden));
    EXPECT_EQ(settings.PresetNames, c.presets);
    EXPECT_EQ(settings.HotKey(1).VirtualKey, c.slot1_key);
  }
}

}  // namespace
}  // namespace zuvikan
