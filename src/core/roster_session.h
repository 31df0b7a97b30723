// The open roster: its rows, the row loaded, the rows typed, and the captions that show them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/roster_progress.h"
#include "core/roster_reader.h"

namespace zuvikan {

class RosterSession {
 public:
  RosterSession() = default;
  // `read_whole`: false when the roster file had a problem and only the rows before it were read.
  RosterSession(std::u16string path, std::vector<RosterRow> rows, const RosterProgress& progress,
                bool read_whole = true);

  const std::u16string& path() const { return path_; }
  size_t size() const { return rows_.size(); }
  const RosterRow& row(size_t index) const { return rows_[index]; }
  // The loaded row, -1 while none is.
  long current() const { return current_; }
  bool typed(size_t index) const { return typed_[index]; }

  // Moves to a row; false (and nothing moves) when there is none there.
  bool Select(long index);
  bool Next() { return Select(current_ + 1); }
  bool Previous() { return Select(current_ < 0 ? 0 : current_ - 1); }
  // Typing slot `slot` (1 to 5) was typed while the row was loaded. `wanted` holds a bit
  // (1 << (slot - 1)) for each slot whose result box holds a text: the row counts as typed once
  // each of those was. True when the row's marks changed.
  bool MarkCurrentTyped(int slot, unsigned wanted);
  // The row's cell in the list: "✓" once typed, else the slots typed so far ("1,3"), or empty.
  std::u16string TypedCell(size_t index) const;
  RosterProgress Progress() const;
  // The progress file's text, which knows the rows by their names.
  std::string ProgressFileText() const;
  // Whether the progress file is to be written. Not for a roster read only in part: the file
  // also holds the current row and the typed rows after the problem, which this session lacks,
  // so it is kept as it was.
  bool WritesProgress() const { return read_whole_; }

  // "名单 3/40"; "名单 -/40" before any row is loaded.
  std::u16string ListCaption() const;
  // "名单 3/40 导出中 12/40" while an export has converted `done` rows.
  std::u16string ExportingCaption(size_t done) const;
  // The main window's caption while the roster is open: its own caption, the row and its
  // name, or the notice that the list has ended.
  std::u16string MainCaption(const std::u16string& own_caption, bool at_end) const;

 private:
  std::u16string path_;
  std::vector<RosterRow> rows_;
  ProgressRowNames progress_names_;  // rows_'s, made once
  std::vector<bool> typed_;
  std::vector<unsigned char> typed_slots_;  // this session's typed slots of each row, a bit each
  long current_ = -1;
  bool read_whole_ = true;
};

}  // namespace zuvikan
