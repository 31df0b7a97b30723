// The roster's rows as the list and the export show them, each converted once under the settings
// in force: a change of settings drops them all.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/convert_general.h"
#include "core/roster_export.h"

namespace zuvikan {

// What converts a row for the list: the services (quiet ones: the player only looks), the readers
// and how an error reads.
struct RowConverter {
  TextServices& services;
  GeneralReaders readers;
  ErrorTextFunction error_text;
};

// A roster row converted as the convert command converts it once loaded.
RosterExportRow ConvertRosterRow(const RowConverter& converter, const RosterRow& row,
                                 const GeneralSettings& settings);

class RosterViewCache {
 public:
  // `count` rows, none converted yet.
  void Reset(size_t count);
  // The row under `settings`, converted at the first asking; rows converted under other settings
  // are dropped first.
  const RosterExportRow& View(size_t index, const RosterRow& row, const GeneralSettings& settings,
                              const RowConverter& converter);
  // The view of a row the convert command has just converted under `settings`.
  void Put(size_t index, RosterExportRow view, const GeneralSettings& settings);

 private:
  void Adopt(const GeneralSettings& settings);

  std::vector<std::optional<RosterExportRow>> views_;
  GeneralSettings settings_;  // what views_ were converted under
};

}  // namespace zuvikan
