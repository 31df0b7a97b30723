// The converted roster as UTF-8 CSV with a BOM, for review in a spreadsheet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/hot_keys.h"
#include "core/jis_translate.h"
#include "core/reading_step.h"
#include "core/result_display.h"
#include "core/roster_file.h"
#include "core/text_services.h"

namespace zuvikan {

// How a converted row shows: red while "?" remains or when it did not convert, blue where
// characters were substituted.
enum class RosterRowState { kNormal, kUnmapped, kRescued, kFailed };

// The worst of a row's results: "?" in any of them outweighs a substitution.
RosterRowState RowStateOf(const std::vector<TColor>& result_colors);
TColor RowStateColor(RosterRowState state);

struct RosterExportRow {
  std::u16string family, given;  // as the roster gives them
  std::u16string kanji1, kanji2, reading1, reading2, biography;
  RosterRowState state = RosterRowState::kNormal;
  // Why the row did not convert, or the reading cells that were not taken; empty when there is
  // nothing to say.
  std::u16string note;
};

// A roster row's own reading in place of the computed one, as the reading box shows it: in the
// script the player chose, through Shift-JIS, red where "?" remains.
void TakeRowReading(TextServices& services, const std::u16string& kana, bool katakana,
                    TJISTranslate& record);

// A roster row converted as the convert command converts it once loaded: each name part
// knowing the other, the biography without its last line break, the row's own readings in place
// of the computed ones. `readings` is the step `services` reads with. Raises the conversion's
// errors.
RosterExportRow ConvertRosterRow(TextServices& services, ReadingStep& readings,
                                 const std::vector<OwnReading>& own_readings, const RosterRow& row,
                                 bool hiragana, bool random, const TranslateOptions& options);

// The result boxes the player corrected by hand while a row was loaded, by typing slot (1 to 5,
// at index slot - 1).
using RowCorrections = std::array<std::optional<std::u16string>, kTypingSlotCount>;

// The row's results in the order of the typing slots that type them (slot 1 first).
template <typename Row>  // RosterExportRow, const or not
auto SlotResults(Row& view) {
  return std::array{&view.kanji1, &view.kanji2, &view.reading1, &view.reading2, &view.biography};
}

// The row as the list and the export show it with the player's corrections in place: a "?"
// left in any result still marks it, and its note says it was corrected.
RosterExportRow WithCorrections(RosterExportRow view, const RowCorrections& corrections);

// How a converted row shows in the list and the export: the five results and their colours.
RosterExportRow RosterRowView(const RosterRow& row, const TJISTranslate& family,
                              const TJISTranslate& given, const TJISTranslate& biography);

// A row whose conversion raised `why`: no results, so that nothing passes for one.
RosterExportRow FailedRosterRowView(const RosterRow& row, const std::u16string& why);

// What the list's note column says of a row: why it failed, or what was not taken.
std::u16string RosterRowNote(const RosterExportRow& row);
// Red for a row that failed or whose reading cells were set aside; else its state's colour.
TColor RosterRowColor(const RosterExportRow& row);

// The message after an export whose rows did not all convert: how many, which and why; empty
// when every row converted.
std::u16string RosterExportNotice(const std::u16string& file,
                                  const std::vector<RosterExportRow>& rows);

// A header row, then one row per general, CR LF between rows; every field quoted where it
// holds a comma, a quote or a line break.
std::string RosterCsv(const std::vector<RosterExportRow>& rows);

}  // namespace zuvikan
