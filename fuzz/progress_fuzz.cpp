// Feeds arbitrary bytes to the progress file reader, for rosters of up to 63 rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/roster_progress.h"

namespace {

using namespace zuvikan;

constexpr size_t kMaxRows = 64;

// Rows of two names, some alike, so that rows of one name are told apart too: for each row
// count, made once, as the program makes them once for a roster.
const ProgressRowNames& RowsOf(size_t count) {
  static const auto rows = [] {
    std::vector<ProgressRowNames> all;
    for (size_t count = 0; count < kMaxRows; ++count) {
      std::vector<std::u16string> keys;
      for (size_t row = 0; row < count; ++row) keys.push_back(row % 3 == 0 ? u"a\tb" : u"c\td");
      all.emplace_back(std::move(keys));
    }
    return all;
  }();
  return rows[count];
}

void CheckProgress(const std::string& text, size_t count) {
  const ProgressRowNames& rows = RowsOf(count);
  const ProgressParse parse = ParseRosterProgress(text, rows);
  if (parse.progress.typed.size() != count) std::abort();
  if (parse.progress.current >= static_cast<long>(count) || parse.progress.current < -1) {
    std::abort();
  }
  // What was read comes back unchanged through the file's own form.
  const ProgressParse again = ParseRosterProgress(FormatRosterProgress(parse.progress, rows), rows);
  if (again.bad_line != 0 || again.progress.current != parse.progress.current ||
      again.progress.typed != parse.progress.typed) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The row count comes from the length, so that one file is read for rosters of all sizes.
  CheckProgress(std::string(reinterpret_cast<const char*>(data), size), size % kMaxRows);
  return 0;
}
