// The open roster: stepping stops at both ends, typing marks once, the captions say where.
#include "core/roster_session.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

std::vector<RosterRow> ThreeRows() {
  std::vector<RosterRow> rows(3);
  rows[0].family = u"曹", rows[0].given = u"操";
  rows[1].family = u"刘", rows[1].given = u"备";
  rows[2].family = u"孙", rows[2].given = u"权";
  return rows;
}

TEST(RosterSession, StepsStopAtTheEnds) {
  RosterSession session(u"r.csv", ThreeRows(), RosterProgress{});
  EXPECT_EQ(session.current(), -1);
  EXPECT_EQ(Utf16ToUtf8(session.ListCaption()), "名单 -/3");
  EXPECT_TRUE(session.Next());
  EXPECT_EQ(session.current(), 0);
  EXPECT_FALSE(session.Previous());
  EXPECT_EQ(session.current(), 0);
  EXPECT_TRUE(session.Next());
  EXPECT_TRUE(session.Next());
  EXPECT_FALSE(session.Next());
  EXPECT_EQ(session.current(), 2);
  EXPECT_EQ(Utf16ToUtf8(session.ListCaption()), "名单 3/3");
  EXPECT_EQ(Utf16ToUtf8(session.MainCaption(u"Zuvikan", false)), "Zuvikan - 名单 3/3 孙权");
  EXPECT_EQ(Utf16ToUtf8(session.MainCaption(u"Zuvikan", true)), "Zuvikan - 名单 3/3 已是最后一个");
  EXPECT_EQ(Utf16ToUtf8(session.ExportingCaption(1)), "名单 3/3 导出中 1/3");
  EXPECT_FALSE(session.Select(3));
  EXPECT_FALSE(session.Select(-1));
  EXPECT_TRUE(session.Previous());
  EXPECT_EQ(session.current(), 1);
}

TEST(RosterSession, ProgressComesBackAndTypingMarksOnce) {
  RosterProgress saved;
  saved.current = 1;
  saved.typed = {true};  // written for a shorter roster
  RosterSession session(u"r.csv", ThreeRows(), saved);
  EXPECT_EQ(session.current(), 1);
  EXPECT_TRUE(session.typed(0));
  EXPECT_FALSE(session.typed(2));
  // Row 2's name parts and reading are in its boxes, its biography box is empty: typed once
  // slots 1, 2 and 3 each were.
  const unsigned wanted = 0b00111;
  EXPECT_EQ(Utf16ToUtf8(session.TypedCell(1)), "");
  EXPECT_TRUE(session.MarkCurrentTyped(3, wanted));
  EXPECT_FALSE(session.MarkCurrentTyped(3, wanted)) << "slot 3 again is no news";
  EXPECT_TRUE(session.MarkCurrentTyped(1, wanted));
  EXPECT_FALSE(session.typed(1));
  EXPECT_EQ(Utf16ToUtf8(session.TypedCell(1)), "1,3");
  EXPECT_EQ(session.Progress().typed, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(session.MarkCurrentTyped(2, wanted));
  EXPECT_TRUE(session.typed(1));
  EXPECT_EQ(Utf16ToUtf8(session.TypedCell(1)), "✓");
  EXPECT_EQ(Utf16ToUtf8(session.TypedCell(0)), "✓") << "typed in an earlier session";
  EXPECT_FALSE(session.MarkCurrentTyped(5, wanted)) << "a typed row stays typed";
  const RosterProgress now = session.Progress();
  EXPECT_EQ(now.current, 1);
  EXPECT_EQ(now.typed, (std::vector<bool>{true, true, false}));

  RosterProgress beyond;
  beyond.current = 7;
  EXPECT_EQ(RosterSession(u"r", ThreeRows(), beyond).current(), -1);
  RosterSession fresh(u"r", ThreeRows(), RosterProgress{});
  EXPECT_FALSE(fresh.MarkCurrentTyped(1, 1));  // nothing loaded, nothing typed
}

// A roster read only in part must not write its progress: the file's current row and marks
// lie among the rows that were not read, and a session's first save would drop them.
TEST(RosterSession, ARosterReadInPartLeavesItsProgressFileAsItWas) {
  const std::vector<std::u16string> keys = {u"a\tb", u"c\td", u"e\tf", u"g\th"};
  const std::string saved =
      FormatRosterProgress(RosterProgress{3, {true, false, true, true}}, keys);
  const struct {
    const char* name;
    std::string roster;
    size_t rows;
    bool writes;
  } cases[] = {
      {"read whole", "a,b\nc,d\ne,f\ng,h\n", 4, true},
      {"too many fields on line 3, the rows after it read", "a,b\nc,d\n1,2,3,4,5,6\ng,h\n", 3,
       false},
      {"a quote left open on line 2", "a,b\n\"c,d\ne,f\n", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RosterParse parse = ParseRoster(c.roster, nullptr);
    ASSERT_EQ(parse.rows.size(), c.rows);
    const std::vector<std::u16string> row_keys = ProgressKeysOf(parse.rows);
    const ProgressParse read = ParseRosterProgress(saved, row_keys);
    RosterSession session(u"r.csv", std::move(parse.rows), read.progress, parse.ReadWhole());
    EXPECT_EQ(session.WritesProgress(), c.writes);
    // A whole roster's progress writes back as it was read; a part's lacks the file's rows.
    EXPECT_EQ(FormatRosterProgress(session.Progress(), row_keys) == saved, c.writes);
  }
}

}  // namespace
}  // namespace zuvikan
