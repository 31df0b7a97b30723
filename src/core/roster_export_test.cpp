// The exported roster: a BOM, a header, quoting as spreadsheets read it, and each row's state.
#include "core/roster_export.h"

#include <gtest/gtest.h>

#include "core/rescue_display.h"

namespace zuvikan {
namespace {

TEST(RosterExport, CsvWithBomQuotingAndState) {
  RosterExportRow plain;
  plain.family = u"曹", plain.given = u"操";
  plain.kanji1 = u"曹", plain.kanji2 = u"操";
  plain.reading1 = u"そう", plain.reading2 = u"そう";
  plain.biography = u"字孟德, \"魏武\"\r\n二行";
  RosterExportRow red;
  red.kanji1 = u"?";
  red.state = RosterRowState::kUnmapped;
  EXPECT_EQ(RosterCsv({plain, red}),
            "\xEF\xBB\xBF序号,中文姓,中文名,姓,名,读音1,读音2,列传,状态\r\n"
            "1,曹,操,曹,操,そう,そう,\"字孟德, \"\"魏武\"\"\r\n二行\",正常\r\n"
            "2,,,?,,,,,有?\r\n");
}

TEST(RosterExport, RowStateIsTheWorstOfItsResults) {
  EXPECT_EQ(RowStateOf({clWindowText, clWindowText}), RosterRowState::kNormal);
  EXPECT_EQ(RowStateOf({clRescued, clWindowText}), RosterRowState::kRescued);
  EXPECT_EQ(RowStateOf({clRescued, clRed, clWindowText}), RosterRowState::kUnmapped);
  EXPECT_EQ(RowStateColor(RosterRowState::kRescued), clRescued);
  EXPECT_EQ(RowStateColor(RosterRowState::kUnmapped), clRed);
  EXPECT_EQ(RowStateColor(RosterRowState::kNormal), clWindowText);
}

}  // namespace
}  // namespace zuvikan
