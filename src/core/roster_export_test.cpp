// The exported roster: a BOM, a header, quoting as spreadsheets read it, and each row's state.
#include "core/roster_export.h"

#include <gtest/gtest.h>

#include "core/fake_text_services.h"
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

// The loaded row and the list build a row's view alike: the row's own reading replaces the
// computed one as the game gets it, and its "?" makes the row red.
TEST(RosterExport, RowViewTakesTheRowsOwnReadingAsTheGameGetsIt) {
  FakeTextServices services;
  services.no_form = {u'ゖ'};
  const struct {
    const char* name;
    std::u16string own_reading;
    std::u16string shown;
    RosterRowState state;
  } cases[] = {
      {"none: the computed reading stays", u"", u"よみ", RosterRowState::kNormal},
      {"one the code page holds", u"そう", u"そう", RosterRowState::kNormal},
      {"one with a kana it lacks", u"そゖ", u"そ?", RosterRowState::kUnmapped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RosterRow row;
    row.family = u"曹", row.given = u"操";
    TJISTranslate family, given, biography;
    family.Text = u"曹", given.Text = u"操", biography.Text = u"魏";
    family.Reading = given.Reading = u"よみ";
    TakeRowReading(services, c.own_reading, family);
    const RosterExportRow view = RosterRowView(row, family, given, biography);
    EXPECT_EQ(view.reading1, c.shown);
    EXPECT_EQ(view.reading2, u"よみ");
    EXPECT_EQ(view.family, u"曹");
    EXPECT_EQ(view.kanji2, u"操");
    EXPECT_EQ(view.biography, u"魏");
    EXPECT_EQ(view.state, c.state);
  }
}

}  // namespace
}  // namespace zuvikan
