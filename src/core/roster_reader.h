// A roster file: a whole list of generals read from spreadsheet text, one general per row.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zuvikan {

// Decodes code page 936 bytes to UTF-16; false when the bytes are not valid in that code page.
// Supplied by the platform (the Win32 call) or by a test.
using Cp936Decoder = std::function<bool(const std::string& bytes, std::u16string& text)>;

// The longest field a row may hold, in UTF-16 units: far beyond any box of the game.
constexpr size_t kMaxRosterFieldUnits = 64 * 1024;
// Family name, given name, biography, reading 1, reading 2.
constexpr size_t kRosterColumnCount = 5;

struct RosterRow {
  int line = 0;  // the file's line on which the row starts, from 1
  std::u16string family;
  std::u16string given;
  std::u16string biography;  // line breaks as CR LF
  // The row's own readings; empty: the computed reading stands.
  std::u16string reading1;
  std::u16string reading2;
  // A reading cell that holds no kana (a spreadsheet's number, say): not taken as a reading,
  // for the list to flag.
  std::u16string not_kana1;
  std::u16string not_kana2;
};

enum class RosterProblem { kNone, kNotText, kOpenQuote, kTooManyFields, kFieldTooLong };

// A row left out while the rest were read: too many cells, or a cell too long.
struct SkippedRosterRow {
  int sheet_row = 0;  // the row as a spreadsheet counts it (a quoted line break counts once)
  RosterProblem problem = RosterProblem::kNone;
  std::u16string name;  // its first two cells, for the player to find it
};

struct RosterParse {
  std::vector<RosterRow> rows;  // every good row before the problem, when there is one
  // A problem that ends the reading at its line (not text, a quote left open).
  RosterProblem problem = RosterProblem::kNone;
  int problem_line = 0;
  std::vector<SkippedRosterRow> skipped;  // in file order
  // Whether every row of the file was read: a session of part of it keeps its progress file.
  bool ReadWhole() const { return problem == RosterProblem::kNone && skipped.empty(); }
};

// Reads the file's bytes: UTF-8 with a BOM, UTF-16 of either byte order with its BOM, else
// UTF-8 or code page 936 as ReadsAsUtf8 chooses (bytes that one alone reads are its own);
// fields separated by tabs (when the first row holds one) or commas, quoted as spreadsheets
// quote them; a first row that names columns gives them in any order, and its other columns are
// not read; a reading cell that holds no kana is set aside; blank rows are skipped. Never throws;
// a row with too many cells or a cell too long is left out and named, and the rows after it are
// read; a file that is not text or a quote left open ends the reading at its line.
RosterParse ParseRoster(const std::string& bytes, const Cp936Decoder& decode_936);

// The roster the configuration names: a relative path is taken from `exe_folder` (which ends
// in its separator); a path with a drive or from a root stands as it is.
std::u16string RosterPathBesideExe(const std::u16string& exe_folder, const std::u16string& path);

// The player's message for a problem, naming the file and the line, and for the rows left out,
// naming each by its spreadsheet row and name; when any row was not read, that the progress is
// not recorded. Empty when the whole file was read.
std::u16string RosterProblemMessage(const std::u16string& file, const RosterParse& parse);

}  // namespace zuvikan
