// The open roster's decisions: opening and its notices, progress written and its failures said
// once, the list's rows with the player's corrections, and the export in slices.
#include "core/roster_controller.h"

#include <gtest/gtest.h>

#include "builtin/builtin_text_services.h"
#include "builtin/name_lookup.h"
#include "core/error_tests.h"
#include "core/fake_roster_files.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

class RosterControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.files[kRoster] = "姓,名,列传\n曹,操,魏武帝\n孙,权,吴大帝\n刘,备,蜀先主\n";
  }
  RosterController Open() {
    RosterToOpen opened = ReadRosterToOpen(files, kRoster, nullptr);
    EXPECT_EQ(Utf16ToUtf8(opened.notices), "");
    return RosterController(std::move(opened));
  }
  std::string Progress() const { return files.files.at(ProgressPathOf(kRoster)); }

  const std::u16string kRoster = u"D:\\名单.csv";
  FakeRosterFiles files;
  NoInputMethod no_input_method;
  BuiltInNameLookup names;
  BuiltinTextServices services;
  RowConverter converter{services, {no_input_method, names}, WideText};
  GeneralSettings settings;
};

TEST_F(RosterControllerTest, OpeningReadsEverythingFirstAndSaysWhatWentWrong) {
  files.files[u"empty.csv"] = "姓,名\n";
  EXPECT_EQ(Utf16ToUtf8(Raised([&] { ReadRosterToOpen(files, u"empty.csv", nullptr); })),
            "名单“empty.csv”里没有武将。");
  files.FailAt("Read", 2, u"无法读取名单。");
  EXPECT_EQ(Utf16ToUtf8(Raised([&] { ReadRosterToOpen(files, kRoster, nullptr); })),
            "无法读取名单。");
  // A progress file that cannot be read opens the roster from its first row, and says so.
  files.FailAt("ReadOptional", 1, u"进度文件读不出来。");
  RosterToOpen opened = ReadRosterToOpen(files, kRoster, nullptr);
  EXPECT_EQ(Utf16ToUtf8(opened.notices), "进度文件读不出来。");
  EXPECT_EQ(RosterController(std::move(opened)).FirstRow(), 0u);

  // Where the last session stopped.
  RosterController roster = Open();
  ASSERT_TRUE(roster.Select(2));
  EXPECT_EQ(roster.SaveProgress(files), u"");
  EXPECT_EQ(Open().FirstRow(), 2u);
  EXPECT_EQ(roster.StepTarget(true), std::nullopt);
  EXPECT_EQ(roster.StepTarget(false), 1u);
}

// A progress file that cannot be written keeps the one written before, is said once per roster,
// and is not tried again at every row.
TEST_F(RosterControllerTest, AFailedProgressWriteIsSaidOnceAndKeepsTheEarlierFile) {
  const struct {
    const char* name;
    const char* fail;
    const char* message;
  } cases[] = {
      {"the write is refused", "Replace",
       "无法写入进度文件“D:\\名单.csv.progress”，名单的进度这次不会保存。拒绝访问。"},
      {"the roster is gone", "Exists",
       "名单“D:\\名单.csv”已被删除或移走：读入的名单仍可使用，但进度不再保存。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files = FakeRosterFiles();
    SetUp();
    RosterController roster = Open();
    roster.Select(0);
    ASSERT_EQ(roster.SaveProgress(files), u"");
    const std::string first = Progress();
    files.FailAt(c.fail, files.Count(c.fail) + 1);
    roster.Select(1);
    EXPECT_EQ(Utf16ToUtf8(roster.SaveProgress(files)), c.message);
    EXPECT_EQ(Progress(), first);
    const int replaces = files.Count("Replace");
    roster.Select(2);
    EXPECT_EQ(roster.SaveProgress(files), u"") << "said once";
    EXPECT_EQ(files.Count("Replace"), replaces) << "not tried again";
  }
}

// A roster read only in part never writes its progress: the file holds rows this session lacks.
TEST_F(RosterControllerTest, ARosterReadInPartKeepsItsProgressFile) {
  files.files[kRoster] += "\"open quote\n";
  RosterToOpen opened = ReadRosterToOpen(files, kRoster, nullptr);
  EXPECT_FALSE(opened.read_whole);
  EXPECT_FALSE(opened.notices.empty());
  RosterController roster(std::move(opened));
  roster.Select(1);
  EXPECT_EQ(roster.SaveProgress(files), u"");
  EXPECT_EQ(files.Count("Replace"), 0);
}

// The row is typed once each slot whose box holds a text was, and only then is it written.
TEST_F(RosterControllerTest, ARowTypedWholeIsWritten) {
  RosterController roster = Open();
  roster.Select(0);
  std::u16string problem;
  const unsigned wanted = 0b101;  // slots 1 and 3 hold text
  EXPECT_TRUE(roster.SlotTyped(1, wanted, files, problem));
  EXPECT_EQ(files.Count("Replace"), 0);
  EXPECT_FALSE(roster.SlotTyped(1, wanted, files, problem)) << "typed again: no change";
  files.FailAt("Replace", 1);
  EXPECT_TRUE(roster.SlotTyped(3, wanted, files, problem));
  EXPECT_TRUE(roster.session().typed(0));
  EXPECT_NE(Utf16ToUtf8(problem).find("拒绝访问"), std::string::npos) << Utf16ToUtf8(problem);
}

// The list shows a row with the player's corrections; converting the loaded row again drops
// them.
TEST_F(RosterControllerTest, CorrectionsStayWithTheirRowUntilItIsConvertedAgain) {
  RosterController roster = Open();
  EXPECT_FALSE(roster.ResultEdited(1, u"x")) << "no row loaded";
  roster.Select(1);
  const std::u16string converted = roster.Shown(1, settings, converter).biography;
  EXPECT_TRUE(roster.ResultEdited(5, u"呉の大帝"));
  EXPECT_EQ(Utf16ToUtf8(roster.Shown(1, settings, converter).biography), "呉の大帝");
  EXPECT_EQ(Utf16ToUtf8(roster.Shown(0, settings, converter).biography), "魏武帝");
  ASSERT_NE(roster.CorrectionsOf(1), nullptr);
  EXPECT_TRUE(roster.LoadedRowReconverted());
  EXPECT_EQ(roster.CorrectionsOf(1), nullptr);
  EXPECT_EQ(roster.Shown(1, settings, converter).biography, converted);
}

// The export converts a slice of rows at a time, then writes them all; a refused write and rows
// that did not convert are said, the export's file kept as it was.
TEST_F(RosterControllerTest, TheExportConvertsInSlicesThenWrites) {
  RosterController roster = Open();
  EXPECT_FALSE(roster.StartExport(u""));
  ASSERT_TRUE(roster.StartExport(u"out.csv"));
  EXPECT_FALSE(roster.StartExport(u"other.csv")) << "one runs";
  int budget = 0;
  const auto two_rows = [&budget] { return budget++ % 3 != 2; };
  EXPECT_FALSE(roster.ExportSlice(settings, converter, two_rows));
  EXPECT_EQ(roster.exported(), 2u);
  EXPECT_TRUE(roster.ExportSlice(settings, converter, two_rows));
  roster.FinishExport(files, settings, converter);
  EXPECT_FALSE(roster.exporting());
  const std::string csv = files.files.at(u"out.csv");
  EXPECT_NE(csv.find("3,刘,备,"), std::string::npos) << csv;

  files.FailAt("Replace", files.Count("Replace") + 1);
  ASSERT_TRUE(roster.StartExport(u"out.csv"));
  roster.ExportSlice(settings, converter, [] { return true; });
  EXPECT_EQ(Utf16ToUtf8(Raised([&] { roster.FinishExport(files, settings, converter); })),
            "无法写入“out.csv”：拒绝访问。");
  EXPECT_EQ(files.files.at(u"out.csv"), csv);

  // The input method chosen outright, and there is none: no row converts.
  GeneralSettings ime = settings;
  ime.source = ReadingSource::kIme;
  ASSERT_TRUE(roster.StartExport(u"failed.csv"));
  roster.ExportSlice(ime, converter, [] { return true; });
  const std::string notice =
      Utf16ToUtf8(Raised([&] { roster.FinishExport(files, ime, converter); }));
  EXPECT_NE(notice.find("其中 3 个武将没有转换成功"), std::string::npos) << notice;
  EXPECT_NE(files.files.at(u"failed.csv").find("1,曹,操,,,,,,转换失败："), std::string::npos);
}

}  // namespace
}  // namespace zuvikan
