// Chinese names in Japanese: look-ups in the generated tables.
#include "builtin/chinese_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "builtin/chinese_names_data.h"
#include "core/kana.h"
#include "core/on_reading_join.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

template <typename Fn>
void ForEachLine(const char* blob, Fn fn) {
  const char* line = blob;
  for (const char* p = blob; *p != '\0'; ++p) {
    if (*p == '\n') {
      fn(Utf8ToUtf16(std::string(line, p)));
      line = p + 1;
    }
  }
}

size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The reading of one kanji, searched where the table lies: its lines are sorted by their kanji,
// and UTF-8 sorts as the code points do. A map of the table took half a megabyte of heap.
// Empty when the table lacks it.
std::u16string OnReadingOf(char16_t unit) {
  static const std::string_view table(kChineseOnReadings);
  if (unit >= 0xD800 && unit <= 0xDFFF) return u"";  // the table holds no surrogate
  const std::string key = Utf16ToUtf8(std::u16string(1, unit));
  size_t low = 0, high = table.size();  // `low` is always a line's start
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const size_t start = middle == 0 ? 0 : table.rfind('\n', middle - 1) + 1;
    const size_t end = std::min(table.find('\n', start), table.size());
    const std::string_view line = table.substr(start, end - start);
    const std::string_view kanji =
        line.empty() ? line : line.substr(0, Utf8Length(static_cast<unsigned char>(line[0])));
    if (kanji == key) return Utf8ToUtf16(std::string(line.substr(kanji.size())));
    if (kanji < key) {
      low = end + 1;
    } else {
      high = start;
    }
  }
  return u"";
}

const std::unordered_set<std::u16string>& FamilyNames() {
  static const auto* names = [] {
    auto* set = new std::unordered_set<std::u16string>();
    ForEachLine(kChineseFamilyNames, [&](const std::u16string& line) { set->insert(line); });
    return set;
  }();
  return *names;
}

}  // namespace

std::u16string ChineseOnReading(const std::u16string& text) {
  std::u16string reading;
  size_t last_on = 0;  // the units of the reading's tail that are an on-reading
  for (char16_t unit : text) {
    const std::u16string on = OnReadingOf(unit);
    if (on.empty()) {
      reading += ToHiragana(std::u16string(1, unit));
      last_on = 0;
      continue;
    }
    AppendOnReading(reading, last_on, on);
    last_on = on.size();
  }
  return reading;
}

bool IsChineseFamilyName(const std::u16string& text) { return FamilyNames().count(text) != 0; }

}  // namespace zuvikan
