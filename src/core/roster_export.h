// The converted roster as UTF-8 CSV with a BOM, for review in a spreadsheet.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/convert_general.h"
#include "core/hot_keys.h"
#include "core/roster_reader.h"

namespace zuvikan {

struct RosterExportRow {
  std::u16string family, given;  // as the roster gives them
  std::u16string kanji1, kanji2, reading1, reading2, biography;
  RosterRowState state = RosterRowState::kNormal;
  // Why the row did not convert, or the reading cells that were not taken; empty when there is
  // nothing to say.
  std::u16string note;
};

// The text of an error as the player reads it (an 8-bit message widened in the ANSI code page).
using ErrorTextFunction = std::function<std::u16string(const AppError&)>;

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

// How a converted row shows in the list and the export: the five results and their state; a row
// whose conversion failed shows no results, so that nothing passes for one, and says why.
RosterExportRow RosterRowView(const RosterRow& row, const ConvertedGeneral& converted,
                              const ErrorTextFunction& error_text);

// What the list's note column says of a row: why it failed, or what was not taken.
std::u16string RosterRowNote(const RosterExportRow& row);
// Red for a row that failed or whose reading cells were set aside; else its state's colour.
TColor RosterRowColor(const RosterExportRow& row);

// The message after an export whose rows did not all convert: how many, which and why; empty
// when every row converted.
std::u16string RosterExportNotice(const std::u16string& file,
                                  const std::vector<RosterExportRow>& rows);

// The folder part of a path, with its final separator; empty when it has none.
std::u16string FolderOf(const std::u16string& path);
// The export's file name the save dialog offers: the roster's name less its extension, then
// "_结果.csv".
std::u16string ExportFileNameOf(const std::u16string& roster_path);

// A header row, then one row per general, CR LF between rows; every field quoted where it
// holds a comma, a quote or a line break.
std::string RosterCsv(const std::vector<RosterExportRow>& rows);

}  // namespace zuvikan
