// The open roster's decisions: what opening reads and says, the row a step loads, the rows as
// the list shows them, the player's corrections, when progress is written and what a failure
// says, and the export converted a slice at a time. The platform carries them out.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/convert_general.h"
#include "core/roster_export.h"
#include "core/roster_file_access.h"
#include "core/roster_progress.h"
#include "core/roster_reader.h"
#include "core/roster_session.h"
#include "core/roster_view_cache.h"

namespace zuvikan {

// A roster read whole before anything changes: a roster that cannot be opened leaves the open
// one as it is.
struct RosterToOpen {
  std::u16string path;
  std::vector<RosterRow> rows;
  RosterProgress progress;
  bool read_whole = true;
  // What the player is told once it is open: the roster's problems, the progress file's.
  std::u16string notices;
};

// Reads the roster and its progress file. Raises the roster's problem, or that it holds no
// general, when it has no row to open.
RosterToOpen ReadRosterToOpen(RosterFileAccess& files, const std::u16string& path,
                              const Cp936Decoder& decode_936);

// Adds a notice after the others, a blank line between.
void AddNotice(std::u16string& notices, const std::u16string& notice);

class RosterController {
 public:
  explicit RosterController(RosterToOpen opened);

  const RosterSession& session() const { return session_; }
  // The row that opening loads: where the last session stopped, or the first.
  size_t FirstRow() const;
  // The row a step loads; none at either end.
  std::optional<size_t> StepTarget(bool forward) const;

  // Moves to a row before it loads; false (and nothing moves) when there is none there.
  bool Select(size_t index) { return session_.Select(static_cast<long>(index)); }
  // The convert command has loaded the selected row into the boxes under `settings`.
  void Loaded(RosterExportRow view, const GeneralSettings& settings);
  // The player's edit of a result box (typing slot `slot`) while a row is loaded; false when
  // none is.
  bool ResultEdited(int slot, const std::u16string& text);
  // The player's convert gives the loaded row new results: the corrections made before go.
  // False when no row is loaded.
  bool LoadedRowReconverted();
  // What the player corrected in a row, by slot; null when nothing.
  const RowCorrections* CorrectionsOf(size_t index) const;

  // A row as the list and the export show it: converted under `settings`, with the corrections.
  RosterExportRow Shown(size_t index, const GeneralSettings& settings,
                        const RowConverter& converter);

  // Typing slot `slot` was typed while the loaded row was; `wanted` holds a bit for each slot
  // whose box holds a text. True when the row's marks changed; the progress is then written
  // once the row is typed whole, and `progress_problem` gets what its failure says.
  bool SlotTyped(int slot, unsigned wanted, RosterFileAccess& files,
                 std::u16string& progress_problem);
  // Writes the progress file, unless the roster was read only in part or a write failed
  // before. What a failure says, said once per roster; empty otherwise.
  std::u16string SaveProgress(RosterFileAccess& files);

  // Starts an export into `target`; false while one runs.
  bool StartExport(const std::u16string& target);
  bool exporting() const { return !export_target_.empty(); }
  size_t exported() const { return export_next_; }
  // Converts rows while `more()` says there is time; true once every row is converted.
  bool ExportSlice(const GeneralSettings& settings, const RowConverter& converter,
                   const std::function<bool()>& more);
  // Writes the export of the converted rows and ends it: raises what a failed write says, or
  // the notice of rows that did not convert.
  void FinishExport(RosterFileAccess& files, const GeneralSettings& settings,
                    const RowConverter& converter);

 private:
  RosterSession session_;
  RosterViewCache views_;
  // The results the player corrected by hand, by row: kept while the tool runs.
  std::map<size_t, RowCorrections> corrections_;
  // Set once the progress could not be kept: said once, not at every row.
  bool progress_off_ = false;
  std::u16string export_target_;
  size_t export_next_ = 0;
};

}  // namespace zuvikan
