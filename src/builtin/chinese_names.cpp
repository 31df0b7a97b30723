// Chinese names in Japanese: table look-ups and the rule that tells a Chinese name.
#include "builtin/chinese_names.h"

#include <unordered_map>
#include <unordered_set>

#include "builtin/chinese_names_data.h"
#include "builtin/reading_candidates.h"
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

bool DictionaryHolds(NameLookup& reader, const std::u16string& text, NamePart part) {
  for (const ReadingCandidate& candidate : reader.Candidates(text, part)) {
    if (candidate.origin == ReadingOrigin::kNameDictionary) return true;
  }
  return false;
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

bool ReadsAsChineseName(const std::u16string& family, const std::u16string& given,
                        NameLookup& reader) {
  if (!IsChineseFamilyName(family)) return false;
  if (!DictionaryHolds(reader, family, NamePart::kFamily)) return true;
  if (given.empty()) return false;
  return given.size() == 1 || !DictionaryHolds(reader, given, NamePart::kGiven);
}

}  // namespace zuvikan
