// The roster's progress file ("<roster>.progress"): the current row and the rows typed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/roster_reader.h"

namespace zuvikan {

struct RosterProgress {
  long current = -1;        // index of the loaded row; -1: none yet
  std::vector<bool> typed;  // one per row of the roster
};

struct ProgressParse {
  RosterProgress progress;  // what the lines before a damaged one said
  int bad_line = 0;         // the first damaged line, from 1; 0 when all were read
  // Rows the file names that the roster no longer holds (the sheet was edited since).
  size_t typed_not_found = 0;
  bool current_not_found = false;
};

// What the file knows a row by: its two name parts ("曹\t操"), so that a row keeps its marks
// where an edit of the sheet moves it. Rows of the same names are told apart by their order.
std::u16string ProgressKeyOf(const RosterRow& row);
std::vector<std::u16string> ProgressKeysOf(const std::vector<RosterRow>& rows);

// The rows' keys, and which of the rows with its key each row is (from 1): made once for a
// roster, so that writing the file at each step costs no search through the rows.
class ProgressRowNames {
 public:
  ProgressRowNames(std::vector<std::u16string> keys);  // NOLINT: a roster's keys stand for it
  size_t size() const { return keys_.size(); }
  const std::vector<std::u16string>& keys() const { return keys_; }
  unsigned long occurrence(size_t row) const { return occurrences_[row]; }

 private:
  std::vector<std::u16string> keys_;
  std::vector<unsigned long> occurrences_;
};

// Reads the file for a roster whose rows are `rows`. The rows the file names by their keys are
// found again wherever they now stand; a file without names (an older one) is read by row
// number, rows beyond the roster ignored. A line that is not one of the file's own ends the
// reading.
ProgressParse ParseRosterProgress(const std::string& text, const ProgressRowNames& rows);
// The file's text, CR LF lines: the row numbers (all an older version reads), then the rows'
// keys in UTF-8.
std::string FormatRosterProgress(const RosterProgress& progress, const ProgressRowNames& rows);
// The progress file's path: the roster's path with ".progress" added.
std::u16string ProgressPathOf(const std::u16string& roster_path);
// The player's message for a damaged file; `rewritten`: whether this session writes the file
// (a roster read only in part leaves it as it is).
std::u16string ProgressDamageMessage(const std::u16string& file, int line, bool rewritten);
// The player's message for rows the file names that the roster no longer holds; empty when
// every row was found.
std::u16string ProgressNotFoundMessage(const std::u16string& file, const ProgressParse& parse);
// The player's message when the file cannot be written; `reason` is the system's text.
std::u16string ProgressWriteMessage(const std::u16string& file, const std::u16string& reason);

}  // namespace zuvikan
