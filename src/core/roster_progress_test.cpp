// The progress file: what survives a round trip, a shortened roster and a damaged file.
#include "core/roster_progress.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

// Rows of distinct names: 甲 1, 甲 2, …
std::vector<std::u16string> Keys(size_t count) {
  std::vector<std::u16string> keys;
  // The tab stands where ProgressKeyOf puts it, between the two name parts. Counting from 1 makes
  // the key's number agree with the file's row numbers: index 6 has the key 甲 7.
  for (size_t i = 1; i <= count; ++i) keys.push_back(u"甲\t" + Utf8ToUtf16(std::to_string(i)));
  return keys;
}

// One character per row, so a comparison checks the length of `typed` as well as its marks: {true,
// false} gives "x.".
std::string TypedRows(const RosterProgress& progress) {
  std::string rows;
  for (size_t i = 0; i < progress.typed.size(); ++i) rows += progress.typed[i] ? 'x' : '.';
  return rows;
}

TEST(RosterProgress, RoundTrip) {
  RosterProgress progress;
  progress.current = 6;
  // The runs cover three forms of the typed list: a range (1-3), a single row (5) and a range that
  // ends on the last row (7-8).
  progress.typed = {true, true, true, false, true, false, true, true};
  const std::string text = FormatRosterProgress(progress, Keys(8));
  // Indices count from 0 and the file from 1, so index 6 is written as 7.
  EXPECT_NE(text.find("current=7\r\ntyped=1-3,5,7-8\r\n"), std::string::npos) << text;
  // A named row is its occurrence among rows of the same key, then the key's two parts, all
  // separated by tabs. These names are distinct, so each occurrence is 1.
  EXPECT_NE(text.find("current_row=1\t甲\t7\r\ntyped_row=1\t甲\t1\r\n"), std::string::npos) << text;
  const ProgressParse parse = ParseRosterProgress(text, Keys(8));
  EXPECT_EQ(parse.bad_line, 0);
  EXPECT_EQ(parse.progress.current, 6);
  EXPECT_EQ(TypedRows(parse.progress), "xxx.x.xx");

  // Progress saved from an empty roster and read for three rows: `typed` still gets one mark per
  // row of the present roster.
  const ProgressParse none =
      ParseRosterProgress(FormatRosterProgress(RosterProgress{-1, {}}, Keys(0)), Keys(3));
  EXPECT_EQ(none.bad_line, 0);
  EXPECT_EQ(none.progress.current, -1);
  EXPECT_EQ(TypedRows(none.progress), "...");
}

TEST(RosterProgress, ReadingKeepsWhatIsGoodAndNamesTheDamagedLine) {
  const struct {
    const char* name;
    // A std::string with its length given, since the binary case starts with a zero byte that
    // would end a C string.
    std::string text;
    size_t rows;
    // An index from 0, where the text counts from 1: "current=2" gives 1. A number beyond the
    // roster gives -1 without counting as damage.
    long current;
    std::string typed;
    // Nothing of the damaged line is kept, not even its good beginning: "typed=1," marks no row.
    int bad_line;
  } cases[] = {
      {"empty", "", 4, -1, "....", 0},
      {"LF lines, comments and blank lines", "# x\n\ncurrent=2\ntyped=4\n", 4, 1, "...x", 0},
      {"a shortened roster drops what lies beyond", "current=9\ntyped=2-9", 3, -1, ".xx", 0},
      {"a line cut short", "current=2\ntyped=1-", 4, 1, "....", 2},
      {"a trailing comma", "typed=1,", 4, -1, "....", 1},
      {"row zero", "typed=0", 4, -1, "....", 1},
      {"a range backwards", "current=1\r\ntyped=3-2\r\n", 4, 0, "....", 2},
      {"a stranger's line stops the reading", "typed=1\nhello\ncurrent=3", 4, -1, "x...", 2},
      {"binary", std::string("\x00\xFF\x12", 3), 4, -1, "....", 1},
      {"a number too long", "current=99999999999999999999", 4, -1, "....", 1},
      {"a row named without its count", "typed_row=甲\t1", 4, -1, "....", 1},
      {"a row named by one name part", "typed_row=1\t甲", 4, -1, "....", 1},
      {"a row named in bytes that are no UTF-8", "typed_row=1\t\xB2\xDC\t1", 4, -1, "....", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgressParse parse = ParseRosterProgress(c.text, Keys(c.rows));
    EXPECT_EQ(parse.progress.current, c.current);
    EXPECT_EQ(TypedRows(parse.progress), c.typed);
    EXPECT_EQ(parse.bad_line, c.bad_line);
  }
}

// A sheet edited between two sessions: the rows keep their marks where they now stand.
TEST(RosterProgress, RowsAreFoundAgainByTheirNamesWhereTheSheetMovedThem) {
  const std::vector<std::u16string> before = {u"曹\t操", u"孙\t权", u"张\t飞", u"张\t飞"};
  // Index 2 is the first 张飞 and index 3 the second, saved as occurrences 1 and 2 of one key.
  const std::string saved = FormatRosterProgress({2, {true, false, false, true}}, before);
  const struct {
    const char* name;
    std::vector<std::u16string> after;
    long current;
    std::string typed;
    size_t typed_not_found;
    bool current_not_found;
  } cases[] = {
      {"as it was", before, 2, "x..x", 0, false},
      {"a general inserted at the top",
       {u"刘\t备", u"曹\t操", u"孙\t权", u"张\t飞", u"张\t飞"},
       3,
       ".x..x",
       0,
       false},
      // The second 张飞 was typed and the first is loaded: they stay told apart.
      {"rows of one name sorted apart",
       {u"张\t飞", u"曹\t操", u"张\t飞", u"孙\t权"},
       0,
       ".xx.",
       0,
       false},
      {"a typed general taken out", {u"孙\t权", u"张\t飞", u"张\t飞"}, 1, "..x", 1, false},
      {"the loaded general taken out", {u"曹\t操", u"孙\t权"}, -1, "x.", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The saved text holds the old row numbers too. With a general inserted at the top they would
    // give current 2 and "x..x."; the expected 3 and ".x..x" come from the names.
    const ProgressParse parse = ParseRosterProgress(saved, c.after);
    // A name the roster no longer holds is counted apart and is no damaged line.
    EXPECT_EQ(parse.bad_line, 0);
    EXPECT_EQ(parse.progress.current, c.current);
    EXPECT_EQ(TypedRows(parse.progress), c.typed);
    EXPECT_EQ(parse.typed_not_found, c.typed_not_found);
    EXPECT_EQ(parse.current_not_found, c.current_not_found);
  }
  // An older file knows rows by their numbers only.
  const ProgressParse old = ParseRosterProgress("current=2\r\ntyped=1\r\n", before);
  EXPECT_EQ(old.progress.current, 1);
  EXPECT_EQ(TypedRows(old.progress), "x...");
  // Line breaks in a name stay out of the file's lines.
  RosterRow row;
  row.family = u"曹";
  row.given = u"孟\r\n德";
  // CR and LF each become a space, hence two. Left in, they would split the row's line in the
  // file, and its remainder would stop the reading.
  EXPECT_EQ(ProgressKeyOf(row), u"曹\t孟  德");
}

TEST(RosterProgress, TheRowsNotFoundAreSaid) {
  ProgressParse parse;
  EXPECT_TRUE(ProgressNotFoundMessage(u"p.progress", parse).empty());
  // Both kinds of loss at once, which the message joins in one sentence.
  parse.typed_not_found = 2;
  parse.current_not_found = true;
  EXPECT_EQ(
      Utf16ToUtf8(ProgressNotFoundMessage(u"p.progress", parse)),
      "进度文件“p.progress”记下的 2 个已输入的武将和上次停在的武将在名单里找不到了（名单改过），"
      "这些进度没有读入。");
}

TEST(RosterProgress, PathAndMessages) {
  // The suffix follows the whole file name; the roster's own extension stays.
  EXPECT_EQ(Utf16ToUtf8(ProgressPathOf(u"C:\\a\\名单.csv")), "C:\\a\\名单.csv.progress");
  EXPECT_EQ(Utf16ToUtf8(ProgressDamageMessage(u"p.progress", 3, true)),
            "进度文件“p.progress”第 3 "
            "行已损坏，此行及以后的进度没有读入；下次记录进度时会重写这个文件。");
  // A session that keeps the file as it was promises no rewrite.
  EXPECT_EQ(Utf16ToUtf8(ProgressDamageMessage(u"p.progress", 3, false)),
            "进度文件“p.progress”第 3 行已损坏，此行及以后的进度没有读入。");
}

}  // namespace
}  // namespace zuvikan
