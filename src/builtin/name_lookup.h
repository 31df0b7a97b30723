// The built-in reader and the Chinese-name tables, as the reading step looks names up.
#pragma once

#include "builtin/chinese_names.h"
#include "builtin/name_reader.h"
#include "core/reading_candidates.h"

namespace zuvikan {

class BuiltInNameLookup : public NameLookup {
 public:
  ReadingCandidates Candidates(const std::u16string& text, NamePart part) override {
    return NameReader::BuiltIn().Candidates(text, part, kMaxReadingCandidates);
  }
  std::u16string BestReading(const std::u16string& text, NamePart part) override {
    return NameReader::BuiltIn().Read(text, part, false);
  }
  std::u16string OnReading(const std::u16string& text) override { return ChineseOnReading(text); }
  bool IsChineseFamilyName(const std::u16string& text) override {
    return zuvikan::IsChineseFamilyName(text);
  }
};

}  // namespace zuvikan
