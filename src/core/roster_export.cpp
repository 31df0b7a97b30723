// The converted roster as UTF-8 CSV with a BOM, for review in a spreadsheet.
#include "core/roster_export.h"

#include "core/utf.h"

namespace zuvikan {

namespace {

// A field goes out as it is unless it holds a comma, a quote, CR or LF; then it is wrapped and its
// quotes doubled, so a"b becomes "a""b". Searching the UTF-8 bytes is enough, as no byte of a
// multi-byte character equals an ASCII one.
std::string CsvField(const std::u16string& text) {
  const std::string bytes = Utf16ToUtf8(text);
  if (bytes.find_first_of(",\"\r\n") == std::string::npos) return bytes;
  std::string quoted = "\"";
  for (char c : bytes) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

const char* StateText(RosterRowState state) {
  switch (state) {
    case RosterRowState::kUnmapped:
      return "有?";
    case RosterRowState::kRescued:
      return "有替换字";
    case RosterRowState::kFailed:
      return "转换失败";
    case RosterRowState::kNormal:
      break;
  }
  return "正常";
}

// The export's state column: the state, and what the note adds.
std::u16string StatusOf(const RosterExportRow& row) {
  // RosterRowNote already puts "转换失败：" before the reason, so adding StateText here would say the
  // failure twice.
  if (row.state == RosterRowState::kFailed) return RosterRowNote(row);
  const std::u16string state = U16(StateText(row.state));
  return row.note.empty() ? state : state + u"；" + row.note;
}

// The reading cells the roster set aside, as the list and the export say them.
std::u16string NotKanaNote(const RosterRow& row) {
  std::u16string note;
  for (auto [name, text] :
       {std::pair{"读音1", &row.not_kana1}, std::pair{"读音2", &row.not_kana2}}) {
    if (text->empty()) continue;
    if (!note.empty()) note += u"；";
    note += U16(name) + u"“" + *text + U16("”不是假名，没有采用");
  }
  return note;
}

}  // namespace

// The error, not the state, decides whether results are copied: returning early leaves all five
// empty even if some text was made before the failure. RosterRowNote and RosterExportNotice go by
// the state, so a failed conversion must carry both.
RosterExportRow RosterRowView(const RosterRow& row, const ConvertedGeneral& converted,
                              const ErrorTextFunction& error_text) {
  RosterExportRow view;
  view.family = row.family;
  view.given = row.given;
  view.state = converted.state;
  if (converted.error) {
    view.note = error_text(*converted.error);
    return view;
  }
  view.kanji1 = converted.family.Text;
  view.kanji2 = converted.given.Text;
  view.reading1 = converted.family.Reading;
  view.reading2 = converted.given.Reading;
  view.biography = converted.biography.Text;
  view.note = NotKanaNote(row);
  return view;
}

// Works on its own copy of the row, which the SlotResults pointers reach into. A correction to
// empty text still counts, since only the optional's presence is tested.
RosterExportRow WithCorrections(RosterExportRow view, const RowCorrections& corrections) {
  const auto results = SlotResults(view);
  bool corrected = false, marker = false;
  for (size_t slot = 0; slot < corrections.size(); ++slot) {
    if (corrections[slot]) {
      *results[slot] = *corrections[slot];
      corrected = true;
    }
    // Checked once the correction is in place, and for untouched slots too: "沛國?人" mended to
    // "沛國譙人" clears the mark, while correcting slot 1 alone leaves it.
    marker = marker || HasUnmappedChar(*results[slot]);
  }
  if (!corrected) return view;
  // A substitution the player left alone still wants a look.
  view.state = marker                                   ? RosterRowState::kUnmapped
               : view.state == RosterRowState::kRescued ? RosterRowState::kRescued
                                                        : RosterRowState::kNormal;
  view.note += (view.note.empty() ? u"" : u"；") + U16("结果已手改");
  return view;
}

std::u16string RosterRowNote(const RosterExportRow& row) {
  return row.state == RosterRowState::kFailed ? U16("转换失败：") + row.note : row.note;
}

// A note of any kind outranks the state's colour, "结果已手改" included.
TColor RosterRowColor(const RosterExportRow& row) {
  return row.note.empty() ? RowStateColor(row.state) : clRed;
}

std::u16string RosterExportNotice(const std::u16string& file,
                                  const std::vector<RosterExportRow>& rows) {
  constexpr size_t kNamed = 5;  // a message box of readable length
  std::u16string named;
  size_t failed = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].state != RosterRowState::kFailed) continue;
    // Counting goes on past the names: with 7 failed rows five are listed, "……" follows, and the
    // total still says 7.
    if (++failed > kNamed) continue;
    named += U16("\r\n第 ") + Utf8ToUtf16(std::to_string(i + 1)) + U16(" 个（") + rows[i].family +
             rows[i].given + U16("）：") + rows[i].note;
  }
  if (failed == 0) return std::u16string();
  if (failed > kNamed) named += U16("\r\n……");
  return U16("已导出“") + file + U16("”，但其中 ") + Utf8ToUtf16(std::to_string(failed)) +
         U16(" 个武将没有转换成功，它们的结果栏是空的，状态栏写明原因：") + named;
}

// The colon counts as a separator, so that "C:名单.txt" splits after the drive.
std::u16string FolderOf(const std::u16string& path) {
  const size_t cut = path.find_last_of(u"\\/:");
  return cut == std::u16string::npos ? std::u16string() : path.substr(0, cut + 1);
}

std::u16string ExportFileNameOf(const std::u16string& roster_path) {
  std::u16string name = roster_path.substr(FolderOf(roster_path).size());
  const size_t dot = name.find_last_of(u'.');
  // Only the last extension goes: "名单.v2.txt" gives "名单.v2". A leading dot belongs to the name, so
  // ".roster" stays whole.
  if (dot != std::u16string::npos && dot > 0) name.resize(dot);
  return name + U16("_结果.csv");
}

std::string RosterCsv(const std::vector<RosterExportRow>& rows) {
  std::string csv = "\xEF\xBB\xBF序号,中文姓,中文名,姓,名,读音1,读音2,列传,状态\r\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const RosterExportRow& row = rows[i];
    // Counted from 1 as in RosterExportNotice, so a row named in the message can be found by this
    // number.
    csv += std::to_string(i + 1);
    for (const std::u16string* field : {&row.family, &row.given, &row.kanji1, &row.kanji2,
                                        &row.reading1, &row.reading2, &row.biography}) {
      csv += ',' + CsvField(*field);
    }
    csv += ',' + CsvField(StatusOf(row)) + "\r\n";
  }
  return csv;
}

}  // namespace zuvikan
