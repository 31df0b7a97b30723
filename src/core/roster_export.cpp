// The converted roster as UTF-8 CSV with a BOM, for review in a spreadsheet.
#include "core/roster_export.h"

#include "core/kana.h"
#include "core/rescue_display.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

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

RosterRowState RowStateOf(const std::vector<TColor>& result_colors) {
  RosterRowState state = RosterRowState::kNormal;
  for (TColor color : result_colors) {
    if (color == clRed) return RosterRowState::kUnmapped;
    if (color == clRescued) state = RosterRowState::kRescued;
  }
  return state;
}

TColor RowStateColor(RosterRowState state) {
  switch (state) {
    case RosterRowState::kUnmapped:
      return clRed;
    case RosterRowState::kRescued:
      return clRescued;
    case RosterRowState::kFailed:
      return clRed;
    case RosterRowState::kNormal:
      break;
  }
  return clWindowText;
}

void TakeRowReading(TextServices& services, const std::u16string& kana, bool katakana,
                    TJISTranslate& record) {
  if (kana.empty()) return;
  record.JISReading = services.WideToSJIS(katakana ? ToKatakana(kana) : ToHiragana(kana));
  record.Reading = services.SJISToWide(record.JISReading);
  record.ReadingHasUnmapped = HasUnmappedChar(record.Reading);
}

RosterExportRow ConvertRosterRow(TextServices& services, ReadingStep& readings,
                                 const std::vector<OwnReading>& own_readings, const RosterRow& row,
                                 bool hiragana, bool random, const TranslateOptions& options) {
  readings.StartNames(services, own_readings, row.family, row.given, options);
  TJISTranslate family, given, biography;
  TranslateOptions name_options = options;
  name_options.OtherNamePart = row.given;
  TranslateText(services, row.family, true, hiragana, random, family, NamePart::kFamily,
                name_options);
  name_options.OtherNamePart = row.family;
  TranslateText(services, row.given, true, hiragana, random, given, NamePart::kGiven, name_options);
  TranslateOptions biography_options = options;
  GiveOwnNames(biography_options, row.family, family.Text, row.given, given.Text);
  TranslateText(services, TrimLineBreak(row.biography), false, hiragana, random, biography,
                NamePart::kUnknown, biography_options);
  TakeRowReading(services, row.reading1, !hiragana, family);
  TakeRowReading(services, row.reading2, !hiragana, given);
  return RosterRowView(row, family, given, biography);
}

RosterExportRow RosterRowView(const RosterRow& row, const TJISTranslate& family,
                              const TJISTranslate& given, const TJISTranslate& biography) {
  RosterExportRow view;
  view.family = row.family;
  view.given = row.given;
  view.kanji1 = family.Text;
  view.kanji2 = given.Text;
  view.reading1 = family.Reading;
  view.reading2 = given.Reading;
  view.biography = biography.Text;
  view.state = RowStateOf({TranslationColor(family), TranslationColor(given),
                           StateColor(family.ReadingHasUnmapped),
                           StateColor(given.ReadingHasUnmapped), TranslationColor(biography)});
  view.note = NotKanaNote(row);
  return view;
}

RosterExportRow WithCorrections(RosterExportRow view, const RowCorrections& corrections) {
  const auto results = SlotResults(view);
  bool corrected = false, marker = false;
  for (size_t slot = 0; slot < corrections.size(); ++slot) {
    if (corrections[slot]) {
      *results[slot] = *corrections[slot];
      corrected = true;
    }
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

RosterExportRow FailedRosterRowView(const RosterRow& row, const std::u16string& why) {
  RosterExportRow view;
  view.family = row.family;
  view.given = row.given;
  view.state = RosterRowState::kFailed;
  view.note = why;
  return view;
}

std::u16string RosterRowNote(const RosterExportRow& row) {
  return row.state == RosterRowState::kFailed ? U16("转换失败：") + row.note : row.note;
}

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
    if (++failed > kNamed) continue;
    named += U16("\r\n第 ") + Utf8ToUtf16(std::to_string(i + 1)) + U16(" 个（") + rows[i].family +
             rows[i].given + U16("）：") + rows[i].note;
  }
  if (failed == 0) return std::u16string();
  if (failed > kNamed) named += U16("\r\n……");
  return U16("已导出“") + file + U16("”，但其中 ") + Utf8ToUtf16(std::to_string(failed)) +
         U16(" 个武将没有转换成功，它们的结果栏是空的，状态栏写明原因：") + named;
}

std::string RosterCsv(const std::vector<RosterExportRow>& rows) {
  std::string csv = "\xEF\xBB\xBF序号,中文姓,中文名,姓,名,读音1,读音2,列传,状态\r\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const RosterExportRow& row = rows[i];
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
