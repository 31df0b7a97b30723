// The roster's progress file ("<roster>.progress"): the current row and the rows typed.
#include "core/roster_progress.h"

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

ProgressParse ParseRosterProgress(const std::string& text, size_t row_count) {
  ProgressParse parse;
  parse.progress.typed.assign(row_count, false);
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
    const size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    const std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
    bool good = equals != std::string::npos;
    if (good && key == "current") {
      unsigned long row = 0;
      good = ParseNumber(value, row);
      if (good) parse.progress.current = row <= row_count ? static_cast<long>(row) - 1 : -1;
    } else if (good && key == "typed") {
      std::vector<bool> typed = parse.progress.typed;
      good = ParseRanges(value, typed);
      if (good) parse.progress.typed = typed;
    } else {
      good = false;
    }
    if (!good) {
      parse.bad_line = line_number;
      return parse;
    }
  }
  return parse;
}

std::string FormatRosterProgress(const RosterProgress& progress) {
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

std::u16string ProgressWriteMessage(const std::u16string& file, const std::u16string& reason) {
  return U16("无法写入进度文件“") + file + U16("”，名单的进度这次不会保存。") + reason;
}

}  // namespace zuvikan
