// Chinese names in Japanese: look-ups in the generated tables.
#include "builtin/chinese_names.h"

#include <unordered_map>
#include <unordered_set>

#include "builtin/chinese_names_data.h"
#include "core/kana.h"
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

const std::unordered_map<char16_t, std::u16string>& OnReadings() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<char16_t, std::u16string>();
    ForEachLine(kChineseOnReadings, [&](const std::u16string& line) {
      if (line.size() >= 2) (*map)[line[0]] = line.substr(1);
    });
    return map;
  }();
  return *table;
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
  const auto& table = OnReadings();
  std::u16string reading;
  for (char16_t unit : text) {
    auto it = table.find(unit);
    if (it == table.end()) {
      reading += ToHiragana(std::u16string(1, unit));
    } else {
      reading += it->second;
    }
  }
  return reading;
}

bool IsChineseFamilyName(const std::u16string& text) { return FamilyNames().count(text) != 0; }

}  // namespace zuvikan
