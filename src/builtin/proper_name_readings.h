// Readings from the proper-names dictionary, ahead of another reader's: a historical person's
// full name, then family or given names, then kanji name readings (名乗り) put together.
#pragma once

#include "builtin/proper_names.h"
#include "core/reading_candidates.h"

namespace zuvikan {

class ProperNameLookup : public NameLookup {
 public:
  ProperNameLookup(const ProperNames& names, NameLookup& next) : names_(names), next_(next) {}
  // The other reader's alone: whether a name is Chinese is judged on its dictionary.
  ReadingCandidates Candidates(const std::u16string& text, NamePart part) override {
    return next_.Candidates(text, part);
  }
  ReadingCandidates NameCandidates(const NameQuery& query) override;
  std::u16string BestReading(const std::u16string& text, NamePart part) override {
    return next_.BestReading(text, part);
  }
  std::u16string OnReading(const std::u16string& text) override { return next_.OnReading(text); }
  bool IsChineseFamilyName(const std::u16string& text) override {
    return next_.IsChineseFamilyName(text);
  }
  // A given name of two kanji or more that the dictionary marks as Japanese (忠崇 ただたか),
  // behind a family name whose first reading is not its on-reading (林 はやし, not 楊 よう);
  // 張飛 and 陳元贇 stay Chinese. A person entry does not decide: enamdict splits some Chinese
  // persons with a Japanese family reading (林則徐).
  bool AttestsJapaneseName(const std::u16string& family, const std::u16string& given) override;
  // Whether the dictionary's first reading of the family name is its on-reading.
  bool ReadsFamilyNameAsChinese(const std::u16string& family) override;

 private:
  const ProperNames& names_;
  NameLookup& next_;
};

}  // namespace zuvikan
