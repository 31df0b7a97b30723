// The proper-names dictionary: binary searches over its sorted lines, where they lie.
#include "builtin/proper_names.h"

#include "builtin/chinese_names.h"
#include "core/utf.h"

namespace zuvikan {

// Looks names and kanji up by binary search straight in tab-separated UTF-8 text, so no map is
// built. Byte bounds divide the text into sections: Index finds them at the '=' header lines,
// while the built-in text comes with its bounds ready. A query picks a section, encodes its key to
// UTF-8 and goes through LowerBound, mostly by way of FindLine, then parses the fields after the
// key. This works only while a section's lines are sorted by key in byte order, with unique keys
// and a line break after each.
extern const char kProperNames[];
extern const unsigned long kProperNamesSize;
extern const TextSection kProperNamesSections[];
extern const unsigned long kProperNamesSectionCount;

namespace {

// Without a tab the whole text is the key. It also cuts the weight off a line's remaining fields:
// "40\tうえすぎ" gives "40".
std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('\t')); }

std::vector<std::u16string> SplitReadings(std::string_view field) {
  std::vector<std::u16string> out;
  while (!field.empty()) {
    const size_t comma = field.find(',');
    // Without a comma, npos as the length takes all that is left.
    out.push_back(Utf8ToUtf16(std::string(field.substr(0, comma))));
    if (comma == std::string_view::npos) break;
    field.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace

// The view is taken from owned_, which must stay declared before data_ so that it is filled first.
ProperNames::ProperNames(std::string data) : owned_(std::move(data)), data_(owned_) { Index(); }

ProperNames::ProperNames(std::string_view text, const TextSection* sections, size_t count)
    : data_(text) {
  for (size_t i = 0; i < count; ++i) {
    // A name SectionNamed doesn't know is skipped; a section not listed keeps its 0..0 bounds and
    // is searched as empty.
    if (Section* section = SectionNamed(sections[i].name)) {
      section->begin = sections[i].begin;
      section->end = sections[i].end;
    }
  }
}

const ProperNames& ProperNames::BuiltIn() {
  static const ProperNames names(std::string_view(kProperNames, kProperNamesSize),
                                 kProperNamesSections, kProperNamesSectionCount);
  return names;
}

ProperNames::Section* ProperNames::SectionNamed(std::string_view name) {
  return name == "person"      ? &person_
         : name == "family"    ? &family_
         : name == "given"     ? &given_
         : name == "positions" ? &positions_
         : name == "nanori"    ? &nanori_
         : name == "variants"  ? &variants_
         : name == "uses"      ? &uses_
                               : nullptr;
}

void ProperNames::Index() {
  Section* current = nullptr;
  size_t line = 0;
  while (line < data_.size()) {
    size_t end = data_.find('\n', line);
    // Cutting the open tail off means that a line found by the searches has a break to end at.
    if (end == std::string::npos) {
      // A last line without its break is not searched.
      data_ = data_.substr(0, line);
      break;
    }
    if (data_[line] == '=') {
      // An unknown header makes current null, so the lines below it join no section.
      current = SectionNamed(data_.substr(line + 1, end - line - 1));
      if (current) current->begin = current->end = end + 1;
    } else if (current && data_[line] != '#') {
      // A '#' line does not move the end, so those after a section's last entry stay outside it.
      current->end = end + 1;
    }
    line = end + 1;
  }
}

const ProperNames::Section& ProperNames::SectionOf(NameKind kind) const {
  switch (kind) {
    case NameKind::kPerson:
      return person_;
    case NameKind::kFamily:
      return family_;
    case NameKind::kGiven:
    default:
      return given_;
  }
}

// Each step looks at the line holding the middle byte, so no index of lines is needed.
size_t ProperNames::LowerBound(const Section& section, std::string_view key) const {
  // Both bounds stay on line starts or the section's end: keys before lo are below `key`, keys
  // from hi on are not. With lines at 0, 13 and 36 and the end at 65, a search for the third key
  // tries byte 32, backs up to 13 and sets lo to 36; byte 50 then backs up to 36, hi becomes 36
  // and the loop ends.
  size_t lo = section.begin, hi = section.end;
  while (lo < hi) {
    size_t start = lo + (hi - lo) / 2;
    while (start > lo && data_[start - 1] != '\n') --start;
    const size_t end = data_.find('\n', start);
    const std::string_view line(data_.data() + start, end - start);
    if (KeyOf(line) < key) {
      lo = end + 1;
    } else {
      hi = start;
    }
  }
  return lo;
}

bool ProperNames::FindLine(const Section& section, std::string_view key,
                           std::string_view& rest) const {
  const size_t start = LowerBound(section, key);
  // A key above the section's last one lands on its end, where the next section's header may
  // stand.
  if (start >= section.end) return false;
  const std::string_view line(data_.data() + start, data_.find('\n', start) - start);
  // A line as long as its key has no tab, and substr one past its size would throw.
  if (KeyOf(line) != key || line.size() == key.size()) return false;
  rest = line.substr(key.size() + 1);
  return true;
}

bool ProperNames::HasPrefix(NameKind kind, const std::u16string& prefix) const {
  const Section& section = SectionOf(kind);
  const std::string key = Utf16ToUtf8(prefix);
  const size_t start = LowerBound(section, key);
  if (start >= section.end) return false;
  // Longer keys sort right behind their prefix, so if the first key not below it doesn't start
  // with it, none does. An empty prefix matches in any section that has lines.
  return std::string_view(data_.data() + start, section.end - start).substr(0, key.size()) == key;
}

namespace {

int LeadingNumber(std::string_view field) {
  int number = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

int ProperNames::Weight(NameKind kind, const std::u16string& name) const {
  std::string_view rest;
  if (name.empty() || !FindLine(SectionOf(kind), Utf16ToUtf8(name), rest)) return 0;
  // Person lines carry no weight field, only readings, so their number serves: two readings weigh
  // 2.
  if (kind == NameKind::kPerson) return static_cast<int>(SplitReadings(rest).size());
  const int weight = LeadingNumber(KeyOf(rest));
  // A listed family or given name without a usable number still weighs 1, since 0 means unknown.
  return weight > 0 ? weight : 1;
}

bool ProperNames::IsJapaneseGivenName(const std::u16string& name) const {
  std::string_view rest;
  if (name.empty() || !FindLine(given_, Utf16ToUtf8(name), rest)) return false;
  const std::string_view weight = KeyOf(rest);
  // The mark ends the weight field, "1k" against "3"; LeadingNumber stops before it, so Weight
  // still reads 1.
  return !weight.empty() && weight.back() == 'k';
}

bool ProperNames::IsChineseFamilyName(const std::u16string& text) const {
  // The qualification matters: a bare call would find this member again and recurse without end.
  return zuvikan::IsChineseFamilyName(text);
}

std::vector<std::u16string> ProperNames::Readings(NameKind kind, const std::u16string& name) const {
  std::string_view rest;
  if (name.empty() || !FindLine(SectionOf(kind), Utf16ToUtf8(name), rest)) return {};
  // Family and given lines hold the weight before the readings; without a second tab there are no
  // readings.
  if (kind != NameKind::kPerson) {
    const size_t tab = rest.find('\t');
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
  }
  return SplitReadings(rest);
}

std::u32string ProperNames::Variants(char32_t c) const {
  std::string_view rest;
  if (c >= 0x10000 || !FindLine(variants_, Utf16ToUtf8(Units(c)), rest)) return {};
  std::u32string out;
  // Widens unit by unit, which is right only for variants below 0x10000, as surrogate pairs would
  // not be joined.
  for (char16_t unit : Utf8ToUtf16(std::string(rest))) out += unit;
  return out;
}

int ProperNames::NamesWith(char32_t c) const {
  std::string_view rest;
  if (c >= 0x10000 || !FindLine(uses_, Utf16ToUtf8(Units(c)), rest)) return 0;
  return LeadingNumber(rest);
}

std::u16string ProperNames::PlaceReading(char16_t kanji, bool last) const {
  std::string_view rest;
  if (!FindLine(positions_, Utf16ToUtf8(std::u16string(1, kanji)), rest)) return u"";
  // The fields are the first-place reading, a tab and the last-place one. Either may be empty, but
  // the tab is required.
  const size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return u"";
  return Utf8ToUtf16(std::string(last ? rest.substr(tab + 1) : rest.substr(0, tab)));
}

std::vector<std::u16string> ProperNames::NameReadings(char16_t kanji) const {
  std::string_view rest;
  if (!FindLine(nanori_, Utf16ToUtf8(std::u16string(1, kanji)), rest)) return {};
  return SplitReadings(rest);
}

}  // namespace zuvikan
