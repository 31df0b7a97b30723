// The roster's progress file ("<roster>.progress"): the current row and the rows typed.
#include "core/roster_progress.h"

#include <map>
#include <optional>

#include "core/utf.h"

namespace zuvikan {

namespace {

constexpr char kBanner[] = "# Zuvikan roster progress: rows counted from 1";

// A row number from 1 to `limit` digits long; false for anything else.
bool ParseNumber(const std::string& text, unsigned long& number) {
  if (text.empty() || text.size() > 9) return false;
  number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<unsigned long>(c - '0');
  }
  return number > 0;
}

// "1-3,5": ranges and single rows separated by commas; an empty list is fine.
bool ParseRanges(const std::string& text, std::vector<bool>& typed) {
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = text.find(',', start);
    if (stop == std::string::npos) stop = text.size();
    const std::string piece = text.substr(start, stop - start);
    const size_t dash = piece.find('-');
    unsigned long first = 0, last = 0;
    if (!ParseNumber(piece.substr(0, dash), first)) return false;
    last = first;
    if (dash != std::string::npos && (!ParseNumber(piece.substr(dash + 1), last) || last < first)) {
      return false;
    }
    for (unsigned long row = first; row <= last && row <= typed.size(); ++row) {
      typed[row - 1] = true;
    }
    start = stop + 1;
    if (stop == text.size() - 1) return false;  // a trailing comma: the line was cut
  }
  return true;
}

}  // namespace

std::u16string ProgressKeyOf(const RosterRow& row) {
  // One line of the file: control characters (a quoted line break) stand as blanks.
  const auto blanked = [](std::u16string part) {
    for (char16_t& unit : part) {
      if (unit < u' ') unit = u' ';
    }
    return part;
  };
  return blanked(row.family) + u"\t" + blanked(row.given);
}

std::vector<std::u16string> ProgressKeysOf(const std::vector<RosterRow>& rows) {
  std::vector<std::u16string> keys;
  keys.reserve(rows.size());
  for (const RosterRow& row : rows) keys.push_back(ProgressKeyOf(row));
  return keys;
}

namespace {

constexpr char kCurrentKey[] = "current_row";
constexpr char kTypedKey[] = "typed_row";

// A row as the file names it: the n-th row (from 1) with its key, which tells apart rows of the
// same names.
struct NamedRow {
  unsigned long occurrence = 0;
  std::u16string key;
};

// The rows of each key, in order.
class RowsByKey {
 public:
  explicit RowsByKey(const std::vector<std::u16string>& row_keys) {
    for (size_t row = 0; row < row_keys.size(); ++row) rows_of_[row_keys[row]].push_back(row);
  }
  // The row `named` stands for; -1 when the roster holds none.
  long Find(const NamedRow& named) const {
    const auto found = rows_of_.find(named.key);
    if (found == rows_of_.end() || named.occurrence > found->second.size()) return -1;
    return static_cast<long>(found->second[named.occurrence - 1]);
  }

 private:
  std::map<std::u16string, std::vector<size_t>> rows_of_;
};

// The file's lines as read, before any is matched to the roster's rows.
struct ProgressLines {
  long current = -1;        // by row number
  std::vector<bool> typed;  // by row number
  std::optional<NamedRow> current_row;
  std::vector<NamedRow> typed_rows;
  bool names_rows = false;  // the file knows rows by their keys
};

// One line of the file into `lines`; false when it is none of the file's own.
bool ReadLine(const std::string& line, size_t row_count, ProgressLines& lines) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  const std::string key = line.substr(0, equals);
  const std::string value = line.substr(equals + 1);
  if (key == "current") {
    unsigned long row = 0;
    if (!ParseNumber(value, row)) return false;
    lines.current = row <= row_count ? static_cast<long>(row) - 1 : -1;
    return true;
  }
  if (key == "typed") {
    std::vector<bool> typed = lines.typed;
    if (!ParseRanges(value, typed)) return false;
    lines.typed = typed;
    return true;
  }
  if (key != kCurrentKey && key != kTypedKey) return false;
  // "2<TAB>曹<TAB>操": the second row named 曹 操.
  const size_t tab = value.find('\t');
  NamedRow named;
  if (tab == std::string::npos || !ParseNumber(value.substr(0, tab), named.occurrence)) {
    return false;
  }
  const std::string names = value.substr(tab + 1);
  if (FirstBadUtf8(names) != std::string::npos || names.find('\t') == std::string::npos) {
    return false;
  }
  named.key = Utf8ToUtf16(names);
  lines.names_rows = true;
  if (key == kCurrentKey) {
    lines.current_row = named;
  } else {
    lines.typed_rows.push_back(named);
  }
  return true;
}

}  // namespace

ProgressRowNames::ProgressRowNames(std::vector<std::u16string> keys) : keys_(std::move(keys)) {
  std::map<std::u16string, unsigned long> seen;
  occurrences_.reserve(keys_.size());
  for (const std::u16string& key : keys_) occurrences_.push_back(++seen[key]);
}

ProgressParse ParseRosterProgress(const std::string& text, const ProgressRowNames& names) {
  const std::vector<std::u16string>& row_keys = names.keys();
  ProgressParse parse;
  ProgressLines lines;
  lines.typed.assign(row_keys.size(), false);
  size_t start = 0;
  int line_number = 0;
  while (start < text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    std::string line = text.substr(start, stop - start);
    start = stop + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!ReadLine(line, row_keys.size(), lines)) {
      parse.bad_line = line_number;
      break;
    }
  }
  if (!lines.names_rows) {
    parse.progress.current = lines.current;
    parse.progress.typed = lines.typed;
    return parse;
  }
  // The rows' keys decide: the numbers are there for older versions.
  const RowsByKey rows(row_keys);
  parse.progress.typed.assign(row_keys.size(), false);
  for (const NamedRow& named : lines.typed_rows) {
    const long row = rows.Find(named);
    if (row < 0) {
      ++parse.typed_not_found;
    } else {
      parse.progress.typed[static_cast<size_t>(row)] = true;
    }
  }
  if (lines.current_row) {
    parse.progress.current = rows.Find(*lines.current_row);
    parse.current_not_found = parse.progress.current < 0;
  }
  return parse;
}

std::string FormatRosterProgress(const RosterProgress& progress, const ProgressRowNames& rows) {
  std::string text = std::string(kBanner) + "\r\n";
  if (progress.current >= 0) text += "current=" + std::to_string(progress.current + 1) + "\r\n";
  std::string ranges;
  const size_t count = progress.typed.size();
  for (size_t row = 0; row < count;) {
    if (!progress.typed[row]) {
      ++row;
      continue;
    }
    size_t end = row;
    while (end + 1 < count && progress.typed[end + 1]) ++end;
    if (!ranges.empty()) ranges += ',';
    ranges += std::to_string(row + 1);
    if (end > row) ranges += '-' + std::to_string(end + 1);
    row = end + 1;
  }
  text += "typed=" + ranges + "\r\n";
  const auto key_line = [&](const char* key, size_t row) {
    text += std::string(key) + "=" + std::to_string(rows.occurrence(row)) + "\t" +
            Utf16ToUtf8(rows.keys()[row]) + "\r\n";
  };
  if (progress.current >= 0 && static_cast<size_t>(progress.current) < rows.size()) {
    key_line(kCurrentKey, static_cast<size_t>(progress.current));
  }
  for (size_t row = 0; row < count && row < rows.size(); ++row) {
    if (progress.typed[row]) key_line(kTypedKey, row);
  }
  return text;
}

std::u16string ProgressPathOf(const std::u16string& roster_path) {
  return roster_path + u".progress";
}

std::u16string ProgressDamageMessage(const std::u16string& file, int line, bool rewritten) {
  return U16("进度文件“") + file + U16("”第 ") + Utf8ToUtf16(std::to_string(line)) +
         U16(" 行已损坏，此行及以后的进度没有读入") +
         U16(rewritten ? "；下次记录进度时会重写这个文件。" : "。");
}

std::u16string ProgressNotFoundMessage(const std::u16string& file, const ProgressParse& parse) {
  if (parse.typed_not_found == 0 && !parse.current_not_found) return {};
  std::u16string message = U16("进度文件“") + file + U16("”记下的");
  if (parse.typed_not_found > 0) {
    message += u" " + Utf8ToUtf16(std::to_string(parse.typed_not_found)) + U16(" 个已输入的武将");
  }
  if (parse.current_not_found) {
    message += U16(parse.typed_not_found > 0 ? "和上次停在的武将" : "上次停在的武将");
  }
  return message + U16("在名单里找不到了（名单改过），这些进度没有读入。");
}

std::u16string ProgressWriteMessage(const std::u16string& file, const std::u16string& reason) {
  return U16("无法写入进度文件“") + file + U16("”，名单的进度这次不会保存。") + reason;
}

}  // namespace zuvikan
