// The exported roster: a BOM, a header, quoting as spreadsheets read it, and each row's state.
#include "core/roster_export.h"

#include <gtest/gtest.h>

#include "core/error_tests.h"
#include "core/rescue_display.h"
#include "core/utf.h"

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

// A row whose conversion failed (no input method under reading_source=ime, say) once exported
// as "?" / "有?" without a word: it exports no result, says why, and the export's message
// names it.
TEST(RosterExport, AFailedRowExportsNoResultAndSaysWhy) {
  RosterRow row;
  row.family = u"曹", row.given = u"操";
  ConvertedGeneral converted;
  converted.family.Text = u"?";  // made before the failure: not shown
  converted.state = RosterRowState::kFailed;
  converted.error = AppError::Wide(u"OLE error 800401F3");
  const RosterExportRow failed = RosterRowView(row, converted, WideText);
  for (const std::u16string* result :
       {&failed.kanji1, &failed.kanji2, &failed.reading1, &failed.reading2, &failed.biography}) {
    EXPECT_TRUE(result->empty()) << Utf16ToUtf8(*result);
  }
  EXPECT_EQ(Utf16ToUtf8(RosterRowNote(failed)), "转换失败：OLE error 800401F3");
  EXPECT_EQ(RosterRowColor(failed), clRed);

  RosterExportRow plain;
  plain.family = u"孙", plain.given = u"权", plain.kanji1 = u"孫", plain.kanji2 = u"権";
  EXPECT_EQ(RosterCsv({failed, plain}),
            "\xEF\xBB\xBF序号,中文姓,中文名,姓,名,读音1,读音2,列传,状态\r\n"
            "1,曹,操,,,,,,转换失败：OLE error 800401F3\r\n"
            "2,孙,权,孫,権,,,,正常\r\n");

  EXPECT_TRUE(RosterExportNotice(u"x.csv", {plain}).empty());
  EXPECT_EQ(Utf16ToUtf8(RosterExportNotice(u"D:\\x.csv", {plain, failed})),
            "已导出“D:\\x.csv”，但其中 1 个武将没有转换成功，它们的结果栏是空的，状态栏写明原因："
            "\r\n第 2 个（曹操）：OLE error 800401F3");
  // A long list names the first five.
  const std::vector<RosterExportRow> many(7, failed);
  const std::string notice = Utf16ToUtf8(RosterExportNotice(u"x.csv", many));
  EXPECT_NE(notice.find("其中 7 个武将"), std::string::npos) << notice;
  EXPECT_NE(notice.find("第 5 个"), std::string::npos) << notice;
  EXPECT_EQ(notice.find("第 6 个"), std::string::npos) << notice;
  EXPECT_EQ(notice.substr(notice.size() - 6), "……");
}

// Reading cells that hold no kana were taken as readings ("95", "80" of a spreadsheet's own
// columns); set aside by the reader, the list and the export say so and the row shows red.
TEST(RosterExport, ReadingsSetAsideAreSaid) {
  RosterRow row;
  row.family = u"曹", row.given = u"操", row.not_kana1 = u"95", row.not_kana2 = u"80";
  ConvertedGeneral converted;
  converted.family.Text = u"曹", converted.given.Text = u"操";
  converted.family.Reading = u"そう", converted.given.Reading = u"そう";
  const RosterExportRow view = RosterRowView(row, converted, WideText);
  EXPECT_EQ(view.reading1, u"そう");
  EXPECT_EQ(view.state, RosterRowState::kNormal);
  EXPECT_EQ(Utf16ToUtf8(RosterRowNote(view)),
            "读音1“95”不是假名，没有采用；读音2“80”不是假名，没有采用");
  EXPECT_EQ(RosterRowColor(view), clRed);
  EXPECT_NE(RosterCsv({view}).find(",正常；读音1“95”不是假名，没有采用；读音2“80”"),
            std::string::npos);
  row.not_kana1.clear(), row.not_kana2.clear();
  EXPECT_EQ(RosterRowColor(RosterRowView(row, converted, WideText)), clWindowText);
}

TEST(RosterExport, TheExportIsOfferedBesideTheRosterUnderItsName) {
  const struct {
    const char16_t* roster;
    const char* folder;
    const char* file;
  } cases[] = {
      {u"D:\\游戏\\名单.csv", "D:\\游戏\\", "名单_结果.csv"},
      {u"C:名单.v2.txt", "C:", "名单.v2_结果.csv"},
      {u"/home/p/.roster", "/home/p/", ".roster_结果.csv"},
      {u"名单", "", "名单_结果.csv"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(FolderOf(c.roster)), c.folder);
    EXPECT_EQ(Utf16ToUtf8(ExportFileNameOf(c.roster)), c.file);
  }
}

TEST(RosterExport, CorrectionsByHandStandInTheRowAndSaySo) {
  RosterExportRow view;
  view.kanji1 = u"曹";
  view.kanji2 = u"操";
  view.reading1 = u"そう";
  view.reading2 = u"そう";
  view.biography = u"沛國?人";
  view.state = RosterRowState::kUnmapped;
  EXPECT_EQ(Utf16ToUtf8(WithCorrections(view, {}).biography), "沛國?人") << "nothing corrected";
  RowCorrections corrections;
  corrections[4] = u"沛國譙人";
  const RosterExportRow mended = WithCorrections(view, corrections);
  EXPECT_EQ(Utf16ToUtf8(mended.biography), "沛國譙人");
  EXPECT_EQ(Utf16ToUtf8(mended.kanji1), "曹");
  EXPECT_EQ(mended.state, RosterRowState::kNormal);
  EXPECT_EQ(Utf16ToUtf8(mended.note), "结果已手改");
  // A "?" typed or left in another result keeps the row red; a note there is kept.
  corrections[2] = u"そ?";
  view.note = u"读音2“95”不是假名，没有采用";
  const RosterExportRow still = WithCorrections(view, corrections);
  EXPECT_EQ(still.state, RosterRowState::kUnmapped);
  EXPECT_EQ(Utf16ToUtf8(still.note), "读音2“95”不是假名，没有采用；结果已手改");
  // A substitution left alone still wants a look.
  view.biography = u"説";
  view.state = RosterRowState::kRescued;
  RowCorrections name_only;
  name_only[0] = u"曹";
  EXPECT_EQ(WithCorrections(view, name_only).state, RosterRowState::kRescued);
}

}  // namespace
}  // namespace zuvikan
