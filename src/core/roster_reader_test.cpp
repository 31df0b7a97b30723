// The roster reader: encodings, quoting, header, blank rows, and each problem with its line.
#include "core/roster_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/utf.h"

namespace zuvikan {
namespace {
using namespace std::string_literals;

// A stand-in for code page 936: ASCII and nine characters (the last five valid UTF-8 as well);
// any other byte from 0x81 up makes the text invalid, as the system's strict conversion does.
bool FakeDecode936(const std::string& bytes, std::u16string& text) {
  static const struct {
    const char* gbk;
    char16_t wide;
  } kPairs[] = {{"\xBC\xD7", u'甲'}, {"\xD2\xD2", u'乙'}, {"\xB1\xFB", u'丙'},
                {"\xB6\xA1", u'丁'}, {"\xC2\xBD", u'陆'}, {"\xC7\xAE", u'钱'},
                {"\xD6\xA3", u'郑'}, {"\xCE\xBA", u'魏'}, {"\xCA\xB7", u'史'}};
  // On failure `text` keeps what was decoded up to the bad byte. Decode replaces or clears it
  // before going on, so a caller must not use it after false.
  text.clear();
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Where plain char is signed, 0xBC would be negative and pass the ASCII test below.
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      text += static_cast<char16_t>(b);
      continue;
    }
    bool found = false;
    for (const auto& pair : kPairs) {
      // At the last byte compare sees one byte only, which equals no pair, so half a character at
      // the end is refused.
      if (bytes.compare(i, 2, pair.gbk) == 0) {
        text += pair.wide;
        found = true;
      }
    }
    if (!found) return false;
    // Steps over the pair's second byte; the loop's own step passes the first.
    ++i;
  }
  return true;
}

// The byte order mark is converted together with the text, so it comes out in the same byte order
// and tells the reader which one to use.
std::string Utf16Le(const std::u16string& text) { return TextToUtf16Bytes(u"\uFEFF" + text); }
std::string Utf16Be(const std::u16string& text) {
  return TextToUtf16Bytes(u"\uFEFF" + text, ByteOrder::kBigEndian);
}

// One row as "line|family|given|biography|reading1|reading2", UTF-8.
std::string Show(const RosterRow& row) {
  // Empty fields keep their bar, so a value in the wrong column shows: "1|曹|操|||" has the last
  // three empty.
  std::string shown = std::to_string(row.line);
  for (const std::u16string* field :
       {&row.family, &row.given, &row.biography, &row.reading1, &row.reading2}) {
    shown += "|" + Utf16ToUtf8(*field);
  }
  // Added only when a reading was set aside, so that a case which does not expect one fails. With
  // only the second set aside it reads " not kana:,x".
  if (!row.not_kana1.empty() || !row.not_kana2.empty()) {
    shown += " not kana:" + Utf16ToUtf8(row.not_kana1) + "," + Utf16ToUtf8(row.not_kana2);
  }
  return shown;
}

// One file and what ParseRoster should make of it. The defaults stand for a file read without a
// problem, so such cases give only bytes and rows.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;
  RosterProblem problem = RosterProblem::kNone;
  int problem_line = 0;
};

// Compares the rows and the problem that ended the reading. Rows left out are not compared here:
// `skipped` has its own test below.
void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const RosterParse parse = ParseRoster(c.bytes, FakeDecode936);
  std::vector<std::string> shown;
  for (const RosterRow& row : parse.rows) shown.push_back(Show(row));
  EXPECT_EQ(shown, c.rows);
  EXPECT_EQ(parse.problem, c.problem);
  EXPECT_EQ(parse.problem_line, c.problem_line);
}

TEST(RosterFile, Encodings) {
  const Case cases[] = {
      {"UTF-8 without a mark",
       "曹操,孟德,魏武帝\n刘备,玄德,蜀汉昭烈帝\n",
       {"1|曹操|孟德|魏武帝||", "2|刘备|玄德|蜀汉昭烈帝||"}},
      {"UTF-8 with a mark", "\xEF\xBB\xBF曹,操\r\n", {"1|曹|操|||"}},
      {"UTF-16 LE, a spreadsheet's Unicode text",
       Utf16Le(u"曹\t操\t魏武帝\r\n𠀋\t备\r\n"),
       {"1|曹|操|魏武帝||", "2|𠀋|备|||"}},
      {"UTF-16 BE, as the configuration file is read",
       Utf16Be(u"曹\t操\r\n𠀋\t备"),
       {"1|曹|操|||", "2|𠀋|备|||"}},
      {"code page 936",
       "\xBC\xD7\xD2\xD2,\xB1\xFB\r\n\xB6\xA1,x\r\n",
       {"1|甲乙|丙|||", "2|丁|x|||"}},
      {"code page 936 that is valid UTF-8 too (陆钱 reads \"½Ǯ\")",
       "\xC2\xBD,\xC7\xAE\r\n\xD6\xA3,\xCE\xBA\xCA\xB7\r\n",
       {"1|陆|钱|||", "2|郑|魏史|||"}},
      {"UTF-8 that the code page cannot read", "½,é\n", {"1|½|é|||"}},
      {"ASCII only", "a,b,c,d,e", {"1|a|b|c|| not kana:d,e"}},
      {"empty file", "", {}},
      {"a mark alone", "\xEF\xBB\xBF", {}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RosterFile, FieldsAndQuoting) {
  const Case cases[] = {
      {"a quoted biography of several lines, doubled quotes",
       "a,b,\"line one\r\nhe said \"\"go\"\"\nend\"\nc,d\n",
       {"1|a|b|line one\r\nhe said \"go\"\r\nend||", "4|c|d|||"}},
      {"quoted separators and empty quotes", "\"a,b\",\"\",\"x\"\"\"", {"1|a,b||x\"||"}},
      {"a quote inside an unquoted field is text", "a\"b,c\"", {"1|a\"b|c\"|||"}},
      {"tabs: commas are text", "曹\t操\t字孟德,沛国谯人\n", {"1|曹|操|字孟德,沛国谯人||"}},
      {"a tab on a blank line does not choose tabs", " \t \na,b\n", {"2|a|b|||"}},
      {"blanks and ideographic spaces trimmed", " 曹 ,\u3000操\u3000,\"  x \"", {"1|曹|操|x||"}},
      {"blank rows skipped", "\n,,\n  \r\na,b\n\n,\n", {"4|a|b|||"}},
      {"empty cells at the end are no fields", "a,b,c,か,な,,,\n", {"1|a|b|c|か|な"}},
      {"empty leading cells keep their positions", ",,bio,,かな\n", {"1|||bio||かな"}},
      {"CR alone ends a line", "a,b\rc,d", {"1|a|b|||", "2|c|d|||"}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RosterFile, HeaderRow) {
  // A header takes the first row that is not blank, so the data starts a line later. Under a
  // header the limit of five cells does not apply: in the nine-cell row 操 and 曹 are taken by
  // position and the cells past the header are dropped. A name given twice cancels the header, and
  // 姓,姓 becomes a general in the default column order.
  const Case cases[] = {
      {"Chinese names in another order",
       "名,姓,读音2,读音1\n孟德,曹,もうとく,そう\n",
       {"2|曹|孟德||そう|もうとく"}},
      {"English names in any case, gaps ignored",
       "Biography,,FAMILY,given\nbio,skipped,Cao,Cao2\n",
       {"2|Cao|Cao2|bio||"}},
      {"all five", "family,given,biography,reading1,reading2\na,b,c,か,な\n", {"2|a|b|c|か|な"}},
      {"after blank rows", "\n\n姓,名\n曹,操\n", {"4|曹|操|||"}},
      // A spreadsheet's own columns once made the header general no. 1, and their numbers
      // his readings.
      {"columns it does not name are ignored",
       "姓,名,列传,统率,武力\n曹,操,魏武帝,95,80\n",
       {"2|曹|操|魏武帝||"}},
      {"ignored columns first, and rows longer than the header",
       "统率,名,,姓\n95,操,x,曹,1,2,3,4,5\n",
       {"2|曹|操|||"}},
      {"no cell names a column: a data row", "a,b,c\n", {"1|a|b|c||"}},
      {"a column named twice makes a data row", "姓,姓\n", {"1|姓|姓|||"}},
      {"only the first row can be a header", "a,b\n姓,名\n", {"1|a|b|||", "2|姓|名|||"}},
  };
  for (const Case& c : cases) Check(c);
}

// A reading cell must hold kana: anything else is kept aside, for the list to flag, and the
// computed reading stands.
TEST(RosterFile, ReadingsThatAreNoKanaAreSetAside) {
  // The two readings are judged separately, so one can stand while the other is set aside.
  // Trimming removes blanks only at a cell's ends; the one inside "お だ" remains and makes the cell
  // no kana.
  const Case cases[] = {
      {"hiragana, katakana, the long mark and iteration marks",
       "曹,操,,そう,ソーゝヽ・\n",
       {"1|曹|操||そう|ソーゝヽ・"}},
      {"numbers", "曹,操,,95,80\n", {"1|曹|操||| not kana:95,80"}},
      {"latin and kanji", "曹,操,,Cao,操\n", {"1|曹|操||| not kana:Cao,操"}},
      {"one of the two", "曹,操,,そう,x\n", {"1|曹|操||そう| not kana:,x"}},
      {"a blank inside", "织田,信长,,お だ,\n", {"1|织田|信长||| not kana:お だ,"}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RosterFile, ProblemsKeepTheRowsBefore) {
  // One unit over the limit, as each ASCII letter is one UTF-16 unit. Without its first letter it
  // is exactly at the limit, which is still accepted.
  const std::string long_field(kMaxRosterFieldUnits + 1, 'x');
  // Text is checked for the whole file before the first record is read, so kNotText leaves no
  // rows, even good ones above the bad line. An open quote is met while reading: "a,b" is kept,
  // and the line named is where the quote opened. After a UTF-8 mark the code page is not tried,
  // though BC D7 would decode there. The s suffix keeps the bytes after the zero.
  const Case cases[] = {
      {"a zero byte", "a,b\nc\0d\n"s, {}, RosterProblem::kNotText, 2},
      {"neither UTF-8 nor code page 936",
       "a,b\nc,\xBC\xD7\n\xFF\xFE\xFD\n",
       {},
       RosterProblem::kNotText,
       3},
      {"bad UTF-8 after a UTF-8 mark", "\xEF\xBB\xBF\xBC\xD7\n", {}, RosterProblem::kNotText, 1},
      {"half a UTF-16 unit", Utf16Le(u"a\nb") + "x", {}, RosterProblem::kNotText, 2},
      {"half a big-endian UTF-16 unit", Utf16Be(u"a\nb") + "x", {}, RosterProblem::kNotText, 2},
      {"a control character", "a,b\n\x01", {}, RosterProblem::kNotText, 2},
      {"a quote left open", "a,b\nc,\"open\nmore,x\n", {"1|a|b|||"}, RosterProblem::kOpenQuote, 2},
      {"the longest field is fine",
       "a," + long_field.substr(1),
       {"1|a|" + long_field.substr(1) + "|||"}},
  };
  for (const Case& c : cases) Check(c);
}

// One bad row once ended the reading and dropped every general after it: it is left out and
// named by the row a spreadsheet shows it on, and the rest are read.
TEST(RosterFile, BadRowsAreLeftOutAndNamedTheRestRead) {
  const std::string long_field(kMaxRosterFieldUnits + 1, 'x');
  // Row 2's biography holds a line break: row 4 starts on line 5.
  const std::string bytes =
      "曹,操\n刘,备,\"字玄德\n涿郡人\"\n\n张,飞,a,b,c,d\n关,羽,\"" + long_field + "\"\n赵,云\n";
  const RosterParse parse = ParseRoster(bytes, FakeDecode936);
  std::vector<std::string> shown;
  for (const RosterRow& row : parse.rows) shown.push_back(Show(row));
  EXPECT_EQ(shown,
            (std::vector<std::string>{"1|曹|操|||", "2|刘|备|字玄德\r\n涿郡人||", "7|赵|云|||"}));
  EXPECT_EQ(parse.problem, RosterProblem::kNone);
  ASSERT_EQ(parse.skipped.size(), 2u);
  // The blank row is the sheet's third and is counted though not read, so 张飞 is on 4.
  EXPECT_EQ(parse.skipped[0].sheet_row, 4);
  EXPECT_EQ(parse.skipped[0].problem, RosterProblem::kTooManyFields);
  EXPECT_EQ(Utf16ToUtf8(parse.skipped[0].name), "张飞");
  EXPECT_EQ(parse.skipped[1].sheet_row, 5);
  EXPECT_EQ(parse.skipped[1].problem, RosterProblem::kFieldTooLong);
  // Rows left out make the roster partial even with no problem that ended the reading; the message
  // then says that progress is not recorded.
  EXPECT_FALSE(parse.ReadWhole());
  EXPECT_EQ(
      Utf16ToUtf8(RosterProblemMessage(u"r.csv", parse)),
      "名单“r.csv”里有 2 行没有读入：第 4 行（张飞）多于 5 栏（每行依次是：姓、名、列传、"
      "读音1、读音2）；第 5 行（关羽）有一栏长于 65536 个字。其余 3 个武将都已读入。这次不记录"
      "进度，进度文件保持原样。");
  // A header names the columns the name is taken from.
  const RosterParse named =
      ParseRoster("列传,名,姓\n\"" + long_field + "\",操,曹\n", FakeDecode936);
  ASSERT_EQ(named.skipped.size(), 1u);
  // The header is the sheet's row 1.
  EXPECT_EQ(named.skipped[0].sheet_row, 2);
  // Family comes before given whatever the column order: the file has 操 first.
  EXPECT_EQ(Utf16ToUtf8(named.skipped[0].name), "曹操");
}

TEST(RosterFile, ConfiguredPathIsFromTheExeFolder) {
  const struct {
    const char16_t* path;
    const char16_t* resolved;
  } cases[] = {{u"名单.csv", u"C:\\Games\\名单.csv"},
               {u"sub\\r.txt", u"C:\\Games\\sub\\r.txt"},
               {u"..\\r.txt", u"C:\\Games\\..\\r.txt"},
               {u"D:\\r.csv", u"D:\\r.csv"},
               {u"D:r.csv", u"D:r.csv"},
               {u"\\\\server\\r.csv", u"\\\\server\\r.csv"},
               {u"/r.csv", u"/r.csv"}};
  for (const auto& c : cases) {
    // The folder ends in its separator, and the path is appended as it stands, so ".." is not
    // resolved. A colon in second place is enough for a drive, which leaves "D:r.csv" alone.
    EXPECT_EQ(Utf16ToUtf8(RosterPathBesideExe(u"C:\\Games\\", c.path)), Utf16ToUtf8(c.resolved));
  }
}

TEST(RosterFile, MessageNamesFileLineAndWhatWasKept) {
  RosterParse parse = ParseRoster("a,b\nc,\"open\n", FakeDecode936);
  EXPECT_EQ(Utf16ToUtf8(RosterProblemMessage(u"D:\\名单.csv", parse)),
            "名单“D:\\名单.csv”第 2 行的引号（\"）没有结束。已读入此前的 1 个武将。"
            "这次不记录进度，进度文件保持原样。");
  // With the length given, the string holds one zero byte; from the literal alone it would be
  // empty and read without a problem. No general was read, so the message ends without the
  // sentence about progress.
  parse = ParseRoster(std::string("\0", 1), FakeDecode936);
  EXPECT_EQ(Utf16ToUtf8(RosterProblemMessage(u"x.txt", parse)),
            "名单“x.txt”第 1 行不是文字。名单要存成文本文件：UTF-8、UTF-16（Unicode 文本）或 GBK "
            "编码。没有读入任何武将。");
  EXPECT_TRUE(RosterProblemMessage(u"x", ParseRoster("a", FakeDecode936)).empty());
}

#ifdef ZUVIKAN_SAMPLE_ROSTER
// The example that ships beside the exe reads whole, its header and multi-line biography too.
TEST(RosterFile, ShippedExampleReadsWhole) {
  // Binary, so that the parser gets the file's own bytes: text mode on Windows would change its
  // line breaks.
  std::ifstream file(ZUVIKAN_SAMPLE_ROSTER, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that cannot be opened also gives no bytes, and an empty roster parses without a
  // problem, so the path is printed here.
  ASSERT_FALSE(bytes.empty()) << ZUVIKAN_SAMPLE_ROSTER;
  const RosterParse parse = ParseRoster(bytes, FakeDecode936);
  EXPECT_EQ(parse.problem, RosterProblem::kNone);
  // Stops the test on another count, as the rows are indexed below.
  ASSERT_EQ(parse.rows.size(), 5u);
  EXPECT_EQ(Show(parse.rows[0]), "2|曹|操|字孟德，沛国人。\r\n挟天子以令诸侯，统一北方。||");
  EXPECT_EQ(Show(parse.rows[4]), "7|织田|信长|尾张的大名，志在天下布武。|おだ|のぶなが");
}
#endif

}  // namespace
}  // namespace zuvikan
