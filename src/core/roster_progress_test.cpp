// The progress file: what survives a round trip, a shortened roster and a damaged file.
#include "core/roster_progress.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

std::string TypedRows(const RosterProgress& progress) {
  std::string rows;
  for (size_t i = 0; i < progress.typed.size(); ++i) rows += progress.typed[i] ? 'x' : '.';
  return rows;
}

TEST(RosterProgress, RoundTrip) {
  RosterProgress progress;
  progress.current = 6;
  progress.typed = {true, true, true, false, true, false, true, true};
  const std::string text = FormatRosterProgress(progress);
  EXPECT_NE(text.find("current=7\r\ntyped=1-3,5,7-8\r\n"), std::string::npos) << text;
  const ProgressParse parse = ParseRosterProgress(text, 8);
  EXPECT_EQ(parse.bad_line, 0);
  EXPECT_EQ(parse.progress.current, 6);
  EXPECT_EQ(TypedRows(parse.progress), "xxx.x.xx");

  const ProgressParse none = ParseRosterProgress(FormatRosterProgress(RosterProgress{-1, {}}), 3);
  EXPECT_EQ(none.bad_line, 0);
  EXPECT_EQ(none.progress.current, -1);
  EXPECT_EQ(TypedRows(none.progress), "...");
}

TEST(RosterProgress, ReadingKeepsWhatIsGoodAndNamesTheDamagedLine) {
  const struct {
    const char* name;
    std::string text;
    size_t rows;
    long current;
    std::string typed;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgressParse parse = ParseRosterProgress(c.text, c.rows);
    EXPECT_EQ(parse.progress.current, c.current);
    EXPECT_EQ(TypedRows(parse.progress), c.typed);
    EXPECT_EQ(parse.bad_line, c.bad_line);
  }
}

TEST(RosterProgress, PathAndMessages) {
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
