// Name-aware kanji forms: a search over each character's forms, pruned by the dictionary.
#include "core/name_forms.h"

namespace zuvikan {
namespace {

// Names are short; the bound only stops a pathological input from searching for long.
constexpr int kSearchBudget = 20000;
constexpr int kOutweigh = 2;

class FormSearch {
 public:
  FormSearch(const NameDictionary& names, NameKind kind) : names_(names), kind_(kind) {}

  // The best attested name whose character i is one of forms[i]; empty when none is.
  std::u16string Best(const std::vector<std::u32string>& forms) {
    best_.clear();
    best_weight_ = 0;
    budget_ = kSearchBudget;
    std::u16string prefix;
    if (!forms.empty()) Walk(forms, 0, prefix);
    return best_;
  }

 private:
  void Walk(const std::vector<std::u32string>& forms, size_t i, std::u16string& prefix) {
    if (i == forms.size()) {
      // Combinations come in order of preference; a later one must be far better attested to
      // win, since a rare variant can have more entries than the form everyone writes.
      const int weight = names_.Weight(kind_, prefix);
      if (weight > 0 && (best_.empty() || weight > kOutweigh * best_weight_)) {
        best_weight_ = weight;
        best_ = prefix;
      }
      return;
    }
    for (char32_t c : forms[i]) {
      if (--budget_ < 0) return;
      const size_t size = prefix.size();
      prefix += Units(c);
      if (names_.HasPrefix(kind_, prefix)) Walk(forms, i + 1, prefix);
      prefix.resize(size);
    }
  }

  const NameDictionary& names_;
  NameKind kind_;
  std::u16string best_;
  int best_weight_ = 0;
  int budget_ = 0;
};

void AddForm(std::u32string& forms, CharsetConverter& converter, char32_t c, Charset charset) {
  if (forms.find(c) == std::u32string::npos && HasForm(converter, c, charset)) forms += c;
}

// One list of forms per character; empty when some character has none, since no attested name
// can then hold it. A character typed twice may be the repeat mark names write (佐佐木 佐々木):
// the mark is one more form of the second.
std::vector<std::u32string> TextForms(TextServices& services, CharsetConverter& converter,
                                      const std::u16string& text, Charset charset,
                                      const VariantData* variants, const NameDictionary& names) {
  std::vector<std::u32string> out;
  char32_t previous = 0;
  for (char32_t c : CodePoints(text)) {
    out.push_back(CharacterForms(services, converter, c, charset, variants, names));
    if (out.back().empty()) return {};
    if (c == previous) AddForm(out.back(), converter, U'々', charset);
    previous = c;
  }
  return out;
}

// The text's own characters, when the charset holds each of them.
std::vector<std::u32string> OwnForms(CharsetConverter& converter, const std::u16string& text,
                                     Charset charset) {
  std::vector<std::u32string> out;
  for (char32_t c : CodePoints(text)) {
    if (!HasForm(converter, c, charset)) return {};
    out.push_back(std::u32string(1, c));
  }
  return out;
}

bool AttestedAsName(const NameDictionary& names, const std::u16string& text) {
  return names.Weight(NameKind::kFamily, text) > 0 || names.Weight(NameKind::kGiven, text) > 0;
}

// The found spelling in modern forms, where each changed part is attested so written too: an
// entry in old forms (寺沢廣高) is how one source wrote the name, not how Japanese write it now.
std::u16string Modernised(CharsetConverter& converter, const std::u16string& found, Charset charset,
                          const VariantData* variants, const NameDictionary& names) {
  const std::u16string modern = ModernNameForms(converter, found, charset, variants, names);
  if (modern == found) return found;
  size_t start = 0;
  while (start <= modern.size()) {
    size_t end = modern.find(u' ', start);
    if (end == std::u16string::npos) end = modern.size();
    const std::u16string part = modern.substr(start, end - start);
    if (part != found.substr(start, end - start) && !AttestedAsName(names, part)) return found;
    start = end + 1;
  }
  return modern;
}

}  // namespace

std::u16string ModernNameForms(CharsetConverter& converter, const std::u16string& text,
                               Charset charset, const VariantData* variants,
                               const NameDictionary& names) {
  if (!variants) return text;
  std::u16string out;
  for (char32_t c : CodePoints(text)) {
    char32_t chosen = c;
    for (char32_t modern : variants->JapaneseForms(c)) {
      if (modern != c && names.NamesWith(modern) > names.NamesWith(c) &&
          HasForm(converter, modern, charset)) {
        chosen = modern;
        break;
      }
    }
    out += Units(chosen);
  }
  return out;
}

std::u32string CharacterForms(TextServices& services, CharsetConverter& converter, char32_t typed,
                              Charset charset, const VariantData* variants,
                              const NameDictionary& names) {
  if (typed == U'?') return {};
  const std::u32string traditional = CodePoints(services.MapToTraditional(Units(typed)));
  const char32_t trad = traditional.size() == 1 ? traditional[0] : typed;
  std::u32string forms;
  if (variants) {
    for (char32_t c : variants->JapaneseForms(trad)) AddForm(forms, converter, c, charset);
  }
  AddForm(forms, converter, trad, charset);
  AddForm(forms, converter, typed, charset);
  if (variants) {
    for (char32_t c : variants->JapaneseForms(typed)) AddForm(forms, converter, c, charset);
    for (char32_t c : variants->FurtherVariants(trad)) AddForm(forms, converter, c, charset);
    for (char32_t c : variants->FurtherVariants(typed)) AddForm(forms, converter, c, charset);
  }
  for (char32_t c : names.Variants(trad)) AddForm(forms, converter, c, charset);
  for (char32_t c : names.Variants(typed)) AddForm(forms, converter, c, charset);
  return forms;
}

ChosenNameForms ChooseNameForms(TextServices& services, const std::u16string& family,
                                const std::u16string& given, Charset charset,
                                const VariantData* variants, const NameDictionary& names) {
  std::unique_ptr<CharsetConverter> converter = services.CreateCharsetConverter();
  ChosenNameForms chosen;
  std::vector<std::u32string> family_forms;
  if (names.IsChineseFamilyName(family)) family_forms = OwnForms(*converter, family, charset);
  const bool chinese = !family_forms.empty();
  if (chinese) {
    chosen.Family = family;
  } else {
    family_forms = TextForms(services, *converter, family, charset, variants, names);
  }
  const std::vector<std::u32string> given_forms =
      TextForms(services, *converter, given, charset, variants, names);

  if (!family_forms.empty() && !given_forms.empty()) {
    std::vector<std::u32string> person = family_forms;
    person.push_back(U" ");
    person.insert(person.end(), given_forms.begin(), given_forms.end());
    const std::u16string found = Modernised(
        *converter, FormSearch(names, NameKind::kPerson).Best(person), charset, variants, names);
    const size_t space = found.find(u' ');
    if (space != std::u16string::npos) {
      if (!chinese) chosen.Family = found.substr(0, space);
      chosen.Given = found.substr(space + 1);
      return chosen;
    }
  }
  // A spelling attested for the other kind of name still shows how the name is written.
  auto best = [&](NameKind kind, NameKind other, const std::vector<std::u32string>& forms) {
    std::u16string found = FormSearch(names, kind).Best(forms);
    if (found.empty()) found = FormSearch(names, other).Best(forms);
    return Modernised(*converter, found, charset, variants, names);
  };
  if (!chinese) chosen.Family = best(NameKind::kFamily, NameKind::kGiven, family_forms);
  chosen.Given = best(NameKind::kGiven, NameKind::kFamily, given_forms);
  return chosen;
}

}  // namespace zuvikan
