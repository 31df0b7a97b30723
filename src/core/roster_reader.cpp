// A roster file: a whole list of generals read from spreadsheet text, one general per row.
#include "core/roster_reader.h"

#include <array>
#include <optional>

#include "core/blanks.h"
#include "core/kana.h"
#include "core/text_encoding.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

// The line (from 1) of a position: one more than the line feeds before it.
template <typename Text>
int LineAt(const Text& text, size_t end) {
  int line = 1;
  for (size_t i = 0; i < end && i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
  }
  return line;
}

// The text's UTF-16 form; on failure, the line that is not text.
struct Decoded {
  std::u16string text;
  int bad_line = 0;
};

Decoded Decode(const std::string& bytes, const Cp936Decoder& decode_936) {
  Decoded result;
  const MarkedEncoding marked = DetectTextEncoding(bytes, decode_936);
  if (marked.encoding == TextEncoding::kUtf16) {
    result.text = Utf16FileText(bytes, marked);
    // Half a unit at the end: the file was cut or is no UTF-16 at all.
    if (marked.odd_length) result.bad_line = LineAt(result.text, result.text.size());
    return result;
  }
  const size_t start = marked.mark_size;
  // Without a mark, text that the Chinese system's code page reads better is its own, though
  // it be valid UTF-8 too, as the configuration file is read.
  if (marked.encoding == TextEncoding::kUnmarked && decode_936 && decode_936(bytes, result.text)) {
    return result;
  }
  const size_t bad = FirstBadUtf8(bytes, start);
  if (bad == std::string::npos) {
    result.text = Utf8ToUtf16(bytes.substr(start));
    return result;
  }
  // With a UTF-8 mark the file says what it is; without one, the code page failed too.
  if (start == 3 || !decode_936) {
    result.bad_line = LineAt(bytes, bad);
    return result;
  }
  result.text.clear();
  // Line by line, to name the first line that does not decode: in code page 936 a line feed
  // byte is never part of a two-byte character.
  size_t line_start = 0;
  int line = 1;
  while (line_start <= bytes.size()) {
    size_t line_end = bytes.find('\n', line_start);
    if (line_end == std::string::npos) line_end = bytes.size();
    std::u16string piece;
    if (line_end > line_start &&
        !decode_936(bytes.substr(line_start, line_end - line_start), piece)) {
      break;
    }
    line_start = line_end + 1;
    ++line;
  }
  result.bad_line = line;
  return result;
}

// A control character other than tab and line breaks marks a file that is not text.
int FirstControlLine(const std::u16string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') return LineAt(text, i);
  }
  return 0;
}

// The column a header cell names, or none: 0 family, 1 given, 2 biography, 3/4 readings.
std::optional<size_t> ColumnNamed(const std::u16string& cell) {
  static const char* const kNames[][kRosterColumnCount] = {
      {"姓", "名", "列传", "读音1", "读音2"},
      {"family", "given", "biography", "reading1", "reading2"}};
  std::u16string lower = cell;
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  for (const auto& names : kNames) {
    for (size_t column = 0; column < kRosterColumnCount; ++column) {
      if (lower == U16(names[column])) return column;
    }
  }
  return std::nullopt;
}

// The separator: a tab when the first row that holds anything has one outside quotes.
char16_t FindSeparator(const std::u16string& text) {
  bool quoted = false, content = false, tab = false;
  for (char16_t c : text) {
    if (c == u'"') {
      quoted = !quoted;
      content = true;
    }
    if (quoted) continue;
    if (c == u'\t') {
      tab = true;
    } else if (c == u'\n' || c == u'\r') {
      if (content) return tab ? u'\t' : u',';
      tab = false;
    } else if (!IsBlank(c) && c != u',') {
      content = true;
    }
  }
  return tab && content ? u'\t' : u',';
}

class RecordReader {
 public:
  RecordReader(const std::u16string& text, char16_t separator)
      : text_(text), separator_(separator) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  int line() const { return line_; }
  // The record Next read last, counted as a spreadsheet counts rows, and whether a field of it
  // was too long.
  int record() const { return record_; }
  bool too_long() const { return too_long_; }

  // The next record's fields; a problem stops the reading with its line.
  bool Next(std::vector<std::u16string>& fields, RosterProblem& problem, int& problem_line) {
    fields.clear();
    too_long_ = false;
    ++record_;
    for (;;) {
      std::u16string field;
      if (pos_ < text_.size() && text_[pos_] == u'"') {
        const int quote_line = line_;
        ++pos_;
        for (;;) {
          if (pos_ >= text_.size()) {
            problem = RosterProblem::kOpenQuote;
            problem_line = quote_line;
            return false;
          }
          const char16_t c = text_[pos_];
          if (c == u'"') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'"') {
              field.push_back(u'"');
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          if (c == u'\r' || c == u'\n') {
            SkipLineBreak();
            field += u"\r\n";
          } else {
            field.push_back(c);
            ++pos_;
          }
          if (field.size() > kMaxRosterFieldUnits) Cut(field);
        }
      }
      // Unquoted text, or what follows a closing quote, runs to the separator or line end.
      while (pos_ < text_.size() && text_[pos_] != separator_ && text_[pos_] != u'\r' &&
             text_[pos_] != u'\n') {
        field.push_back(text_[pos_++]);
        if (field.size() > kMaxRosterFieldUnits) Cut(field);
      }
      fields.push_back(std::move(field));
      if (pos_ < text_.size() && text_[pos_] == separator_) {
        ++pos_;
        continue;
      }
      SkipLineBreak();
      return true;
    }
  }

 private:
  // A field past the limit: the record is read to its end, for the next one to follow, but
  // the field holds no more, and the record is said to be too long.
  void Cut(std::u16string& field) {
    field.resize(kMaxRosterFieldUnits);
    too_long_ = true;
  }
  void SkipLineBreak() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
    ++line_;
  }

  const std::u16string& text_;
  const char16_t separator_;
  size_t pos_ = 0;
  int line_ = 1;
  int record_ = 0;
  bool too_long_ = false;
};

}  // namespace

RosterParse ParseRoster(const std::string& bytes, const Cp936Decoder& decode_936) {
  RosterParse parse;
  Decoded decoded = Decode(bytes, decode_936);
  if (decoded.bad_line == 0) decoded.bad_line = FirstControlLine(decoded.text);
  if (decoded.bad_line != 0) {
    parse.problem = RosterProblem::kNotText;
    parse.problem_line = decoded.bad_line;
    return parse;
  }
  const std::u16string& text = decoded.text;
  RecordReader reader(text, FindSeparator(text));
  // Position in the row -> column; without a header, the columns in their order.
  std::vector<std::optional<size_t>> columns;
  for (size_t i = 0; i < kRosterColumnCount; ++i) columns.push_back(i);
  bool first = true, has_header = false;
  std::vector<std::u16string> fields;
  while (!reader.AtEnd()) {
    const int line = reader.line();
    if (!reader.Next(fields, parse.problem, parse.problem_line)) return parse;
    for (std::u16string& field : fields) field = TrimBlanks(field);
    // Empty cells at the end are no fields: a spreadsheet writes them for formatted columns.
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    if (fields.empty()) continue;
    if (first) {
      first = false;
      // A header is known by the columns it names, each once; the spreadsheet's other columns
      // are not read.
      std::vector<std::optional<size_t>> named;
      std::array<bool, kRosterColumnCount> seen = {};
      bool header = false;
      for (const std::u16string& field : fields) {
        const std::optional<size_t> column = ColumnNamed(field);
        if (column) {
          if (seen[*column]) {
            header = false;
            break;
          }
          seen[*column] = header = true;
        }
        named.push_back(column);
      }
      if (header) {
        columns = named;
        has_header = true;
        continue;
      }
    }
    // Without a header every cell is one of the five columns. A bad row is left out, the rest
    // are read.
    const RosterProblem bad = reader.too_long() ? RosterProblem::kFieldTooLong
                              : !has_header && fields.size() > kRosterColumnCount
                                  ? RosterProblem::kTooManyFields
                                  : RosterProblem::kNone;
    if (bad != RosterProblem::kNone) {
      // Named by its family and given name, as the columns place them.
      std::u16string name;
      for (size_t part = 0; part < 2; ++part) {
        for (size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
          if (columns[i] == part) name += fields[i].substr(0, 20);
        }
      }
      parse.skipped.push_back({reader.record(), bad, std::move(name)});
      continue;
    }
    RosterRow row;
    row.line = line;
    std::u16string* targets[kRosterColumnCount] = {&row.family, &row.given, &row.biography,
                                                   &row.reading1, &row.reading2};
    for (size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
      if (columns[i]) *targets[*columns[i]] = std::move(fields[i]);
    }
    // A reading that is no kana is no reading (a spreadsheet's number, a name in letters).
    for (auto [reading, aside] :
         {std::pair{&row.reading1, &row.not_kana1}, std::pair{&row.reading2, &row.not_kana2}}) {
      if (!reading->empty() && !IsKanaText(*reading)) std::swap(*reading, *aside);
    }
    // A row whose cells all sit under unnamed columns holds nothing to type.
    if (row.family.empty() && row.given.empty() && row.biography.empty() && row.reading1.empty() &&
        row.reading2.empty() && row.not_kana1.empty() && row.not_kana2.empty()) {
      continue;
    }
    parse.rows.push_back(std::move(row));
  }
  return parse;
}

std::u16string RosterPathBesideExe(const std::u16string& exe_folder, const std::u16string& path) {
  const bool rooted = !path.empty() && (path[0] == u'\\' || path[0] == u'/');
  const bool drive = path.size() >= 2 && path[1] == u':';
  return rooted || drive ? path : exe_folder + path;
}

namespace {

// What was wrong with a row or a line, after its number ("第 3 行…").
const char* ProblemText(RosterProblem problem) {
  switch (problem) {
    case RosterProblem::kNone:
      break;
    case RosterProblem::kNotText:
      return "不是文字。名单要存成文本文件：UTF-8、UTF-16（Unicode 文本）或 GBK 编码。";
    case RosterProblem::kOpenQuote:
      return "的引号（\"）没有结束。";
    case RosterProblem::kTooManyFields:
      return "多于 5 栏（每行依次是：姓、名、列传、读音1、读音2）";
    case RosterProblem::kFieldTooLong:
      return "有一栏长于 65536 个字";
  }
  return "";
}

// The rows left out, each by its spreadsheet row and name; a long list is cut.
std::u16string SkippedRowsText(const std::u16string& file, const RosterParse& parse) {
  constexpr size_t kNamed = 10;
  std::u16string text = u"名单“" + file + U16("”里有 ") +
                        Utf8ToUtf16(std::to_string(parse.skipped.size())) + U16(" 行没有读入：");
  for (size_t i = 0; i < parse.skipped.size() && i < kNamed; ++i) {
    const SkippedRosterRow& row = parse.skipped[i];
    if (i > 0) text += u"；";
    text += U16("第 ") + Utf8ToUtf16(std::to_string(row.sheet_row)) + U16(" 行");
    if (!row.name.empty()) text += u"（" + row.name + u"）";
    text += U16(ProblemText(row.problem));
  }
  if (parse.skipped.size() > kNamed) text += U16("……");
  return text + u"。";
}

}  // namespace

std::u16string RosterProblemMessage(const std::u16string& file, const RosterParse& parse) {
  if (parse.ReadWhole()) return std::u16string();
  std::u16string message;
  if (!parse.skipped.empty()) message = SkippedRowsText(file, parse);
  if (parse.problem != RosterProblem::kNone) {
    message += u"名单“" + file + u"”第 " + Utf8ToUtf16(std::to_string(parse.problem_line)) +
               u" 行" + U16(ProblemText(parse.problem));
  }
  if (parse.rows.empty()) return message + U16("没有读入任何武将。");
  const std::u16string count = Utf8ToUtf16(std::to_string(parse.rows.size()));
  // A session of part of the roster leaves its progress file alone (RosterSession).
  message += parse.problem != RosterProblem::kNone
                 ? U16("已读入此前的 ") + count + U16(" 个武将。")
                 : U16("其余 ") + count + U16(" 个武将都已读入。");
  return message + U16("这次不记录进度，进度文件保持原样。");
}

}  // namespace zuvikan
