// The proper-names dictionary (enamdict and kanjidic): persons, family and given names with
// their readings, and kanji name readings, searched in place in their sorted text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builtin/sectioned_text.h"
#include "core/name_forms.h"

namespace zuvikan {

class ProperNames : public NameDictionary {
 public:
  // Over the data in its text form (see tools/make_proper_names.py); a text without the
  // sections knows no names.
  explicit ProperNames(std::string data);
  // The dictionary built into the program, searched where it lies.
  static const ProperNames& BuiltIn();

  bool HasPrefix(NameKind kind, const std::u16string& prefix) const override;
  int Weight(NameKind kind, const std::u16string& name) const override;
  bool IsChineseFamilyName(const std::u16string& text) const override;
  std::u32string Variants(char32_t c) const override;
  int NamesWith(char32_t c) const override;

  // Readings of a name of that kind, most attested first, in hiragana; a person's readings
  // are the family's kana, a space and the given name's kana. Empty when the name is unknown.
  std::vector<std::u16string> Readings(NameKind kind, const std::u16string& name) const;
  // Whether the given name's first reading is made of its kanji's kun- and name readings
  // alone, as the generator marks it: a Japanese given name.
  bool IsJapaneseGivenName(const std::u16string& name) const;
  // The name readings (名乗り) of one kanji.
  std::vector<std::u16string> NameReadings(char16_t kanji) const;
  // The kun- or name reading two-kanji given names most read the kanji by in first place, or
  // in last; empty when none does.
  std::u16string PlaceReading(char16_t kanji, bool last) const;

 private:
  struct Section {
    size_t begin = 0;  // first line
    size_t end = 0;    // one past the last line's line break
  };
  // Over text built into the program with the build's bounds of its sections.
  ProperNames(std::string_view text, const TextSection* sections, size_t count);
  const Section& SectionOf(NameKind kind) const;
  // The first line of the section whose key is not below `key`.
  size_t LowerBound(const Section& section, std::string_view key) const;
  // The line's fields after its key, when its key is exactly `key`.
  bool FindLine(const Section& section, std::string_view key, std::string_view& rest) const;
  void Index();

  Section* SectionNamed(std::string_view name);

  std::string owned_;
  std::string_view data_;
  Section person_, family_, given_, positions_, nanori_, variants_, uses_;
};

}  // namespace zuvikan
