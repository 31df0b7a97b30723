// The converted roster as UTF-8 CSV with a BOM, for review in a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "core/result_display.h"

namespace zuvikan {

// How a converted row shows: red while "?" remains, blue where characters were substituted.
enum class RosterRowState { kNormal, kUnmapped, kRescued };

// The worst of a row's results: "?" in any of them outweighs a substitution.
RosterRowState RowStateOf(const std::vector<TColor>& result_colors);
TColor RowStateColor(RosterRowState state);

struct RosterExportRow {
  std::u16string family, given;  // as the roster gives them
  std::u16string kanji1, kanji2, reading1, reading2, biography;
  RosterRowState state = RosterRowState::kNormal;
};

// A header row, then one row per general, CR LF between rows; every field quoted where it
// holds a comma, a quote or a line break.
std::string RosterCsv(const std::vector<RosterExportRow>& rows);

}  // namespace zuvikan
