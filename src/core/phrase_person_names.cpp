// Persons' names of the names dictionary found in a biography, converted as the boxes convert.
#include "core/phrase_person_names.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/jis_translate.h"
#include "core/name_forms.h"

namespace zuvikan {
namespace {

// Longer parts are not searched: a biography is not a list of names, and each unit searched
// costs dictionary lookups.
constexpr size_t kLongestPart = 4;

bool Ideograph(char16_t unit) { return unit >= 0x3400 && unit <= 0x9FFF; }

// The longest person's name from one position, by the forms of each character, pruned by the
// dictionary's person prefixes ("family given").
class PersonSearch {
 public:
  PersonSearch(const std::u16string& text, const std::u16string& traditional,
               const TranslateOptions& options)
      : text_(text),
        traditional_(traditional.size() == text.size() ? traditional : text),
        variants_(options.Variants),
        names_(*options.Names) {}

  struct Found {
    size_t end = 0;    // one past the given name's last unit
    size_t split = 0;  // the given name's first unit
  };

  std::optional<Found> LongestAt(size_t at) {
    best_.reset();
    std::u16string prefix;
    Walk(at, at, 0, prefix);
    return best_;
  }

 private:
  // The forms a dictionary's key may write a character in: its traditional form and the typed
  // one, each with its Japanese forms. Worked out once for each character of the text, since
  // prose repeats them, and from the data alone: whether the charset holds a form is the boxes'
  // conversion's to decide, for a name found.
  const std::u32string& FormsAt(size_t i) {
    const char16_t unit = text_[i];
    auto it = forms_.find(unit);
    if (it != forms_.end()) return it->second;
    std::u32string forms;
    auto add = [&forms](char32_t c) {
      if (forms.find(c) == std::u32string::npos) forms += c;
    };
    if (Ideograph(unit)) {
      for (char32_t c : {static_cast<char32_t>(traditional_[i]), static_cast<char32_t>(unit)}) {
        if (variants_) {
          for (char32_t japanese : variants_->JapaneseForms(c)) add(japanese);
        }
        add(c);
      }
    }
    return forms_.emplace(unit, std::move(forms)).first->second;
  }

  // Whether a person's name starts so; asked once for each prefix of the text, since prose
  // repeats its characters and so the searches' first steps.
  bool Starts(const std::u16string& prefix) {
    auto it = starts_.find(prefix);
    if (it == starts_.end()) {
      it = starts_.emplace(prefix, names_.HasPrefix(NameKind::kPerson, prefix)).first;
    }
    return it->second;
  }

  // `split` is 0 while the family name grows, else where the given name starts.
  void Walk(size_t at, size_t i, size_t split, std::u16string& prefix) {
    const size_t part_start = split ? split : at;
    if (i >= text_.size() || i - part_start >= kLongestPart) return;
    for (char32_t form : FormsAt(i)) {
      const size_t size = prefix.size();
      prefix += Units(form);
      if (Starts(prefix)) {
        if (split) {
          if ((!best_ || i + 1 > best_->end) && names_.Weight(NameKind::kPerson, prefix) > 0) {
            best_ = Found{i + 1, split};
          }
          Walk(at, i + 1, split, prefix);
        } else {
          Walk(at, i + 1, 0, prefix);
          prefix += u' ';
          if (Starts(prefix)) Walk(at, i + 1, i + 1, prefix);
        }
      }
      prefix.resize(size);
    }
  }

  const std::u16string& text_;
  const std::u16string& traditional_;
  const VariantData* variants_;
  const NameDictionary& names_;
  std::unordered_map<char16_t, std::u32string> forms_;
  std::unordered_map<std::u16string, bool> starts_;
  std::optional<Found> best_;
};

}  // namespace

bool UsesPersonNames(const TranslateOptions& options, NamePart part) {
  return options.Phrases && options.NameForms && options.Names != nullptr &&
         part == NamePart::kUnknown;
}

std::vector<TextPair> PersonNamesIn(TextServices& services, const std::u16string& text,
                                    const std::u16string& traditional,
                                    const TranslateOptions& options) {
  std::vector<TextPair> found;
  if (!UsesPersonNames(options, NamePart::kUnknown)) return found;
  PersonSearch search(text, traditional, options);
  // The boxes' conversion of each part, as the convert command makes it.
  TranslateOptions boxes = options;
  boxes.OwnNames.clear();
  for (size_t at = 0; at < text.size();) {
    const std::optional<PersonSearch::Found> person = search.LongestAt(at);
    if (!person) {
      ++at;
      continue;
    }
    const std::u16string family = text.substr(at, person->split - at);
    const std::u16string given = text.substr(person->split, person->end - person->split);
    at = person->end;
    // A name the biography repeats converts once.
    const std::u16string whole = family + given;
    if (std::any_of(found.begin(), found.end(),
                    [&](const TextPair& pair) { return pair.From == whole; })) {
      continue;
    }
    boxes.OtherNamePart = given;
    const std::u16string family_kanji = ConvertedName(services, family, NamePart::kFamily, boxes);
    boxes.OtherNamePart = family;
    const std::u16string given_kanji = ConvertedName(services, given, NamePart::kGiven, boxes);
    if (family_kanji.size() == family.size() && given_kanji.size() == given.size()) {
      found.push_back({whole, family_kanji + given_kanji});
    }
  }
  return found;
}

}  // namespace zuvikan
