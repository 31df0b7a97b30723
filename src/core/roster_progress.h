// The roster's progress file ("<roster>.progress"): the current row and the rows typed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zuvikan {

struct RosterProgress {
  long current = -1;        // index of the loaded row; -1: none yet
  std::vector<bool> typed;  // one per row of the roster
};

struct ProgressParse {
  RosterProgress progress;  // what the lines before a damaged one said
  int bad_line = 0;         // the first damaged line, from 1; 0 when all were read
};

// Reads the file for a roster of `row_count` rows. Rows beyond the roster (it was shortened)
// are ignored; a line that is not one of the file's own ends the reading.
ProgressParse ParseRosterProgress(const std::string& text, size_t row_count);
// The file's text: ASCII, CR LF lines.
std::string FormatRosterProgress(const RosterProgress& progress);
// The progress file's path: the roster's path with ".progress" added.
std::u16string ProgressPathOf(const std::u16string& roster_path);
// The player's message for a damaged file; `rewritten`: whether this session writes the file
// (a roster read only in part leaves it as it is).
std::u16string ProgressDamageMessage(const std::u16string& file, int line, bool rewritten);
// The player's message when the file cannot be written; `reason` is the system's text.
std::u16string ProgressWriteMessage(const std::u16string& file, const std::u16string& reason);

}  // namespace zuvikan
