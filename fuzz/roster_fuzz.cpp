// Feeds arbitrary bytes to the roster reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/kana.h"
#include "core/roster_reader.h"

namespace {

using namespace zuvikan;

// A strict double-byte code page shaped like 936: lead 0x81-0xFE, trail 0x40-0xFE but 0x7F.
bool Decode936(const std::string& bytes, std::u16string& text) {
  text.clear();
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      text += static_cast<char16_t>(lead);
      continue;
    }
    if (lead == 0x80 || lead == 0xFF || i + 1 >= bytes.size()) return false;
    const auto trail = static_cast<unsigned char>(bytes[++i]);
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
    text += static_cast<char16_t>(0x4E00 + (lead - 0x81) * 191 + (trail - 0x40));
  }
  return true;
}

void CheckRoster(const std::string& bytes) {
  const RosterParse parse = ParseRoster(bytes, Decode936);
  int last_line = 0;
  for (const RosterRow& row : parse.rows) {
    // Rows come in file order, each holding something, none beyond the field limit, and
    // readings only in kana.
    if (row.line <= last_line) std::abort();
    last_line = row.line;
    if (row.family.empty() && row.given.empty() && row.biography.empty() && row.reading1.empty() &&
        row.reading2.empty() && row.not_kana1.empty() && row.not_kana2.empty()) {
      std::abort();
    }
    for (const std::u16string* field : {&row.family, &row.given, &row.biography, &row.reading1,
                                        &row.reading2, &row.not_kana1, &row.not_kana2}) {
      if (field->size() > kMaxRosterFieldUnits) std::abort();
    }
    for (const std::u16string* reading : {&row.reading1, &row.reading2}) {
      if (!reading->empty() && !IsKanaText(*reading)) std::abort();
    }
  }
  const bool problem = parse.problem != RosterProblem::kNone;
  if (problem != (parse.problem_line > 0)) std::abort();
  if (problem && parse.problem_line < last_line) std::abort();
  if (parse.ReadWhole() != RosterProblemMessage(u"f", parse).empty()) std::abort();
  for (const SkippedRosterRow& skipped : parse.skipped) {
    if (skipped.problem != RosterProblem::kTooManyFields &&
        skipped.problem != RosterProblem::kFieldTooLong) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckRoster(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
