// The converted roster as UTF-8 CSV with a BOM, for review in a spreadsheet.
#include "core/roster_export.h"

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
    case RosterRowState::kNormal:
      break;
  }
  return "正常";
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
    case RosterRowState::kNormal:
      break;
  }
  return clWindowText;
}

void TakeRowReading(TextServices& services, const std::u16string& kana, TJISTranslate& record) {
  if (kana.empty()) return;
  record.JISReading = services.WideToSJIS(kana);
  record.Reading = services.SJISToWide(record.JISReading);
  record.ReadingHasUnmapped = HasUnmappedChar(record.Reading);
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
  return view;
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
    csv += ',' + std::string(StateText(row.state)) + "\r\n";
  }
  return csv;
}

}  // namespace zuvikan
