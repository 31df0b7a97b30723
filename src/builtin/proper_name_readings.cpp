// Readings from the proper-names dictionary, merged before the next reader's without repeats.
#include "builtin/proper_name_readings.h"

namespace zuvikan {
namespace {

// The dictionary lists up to six readings of a family name; the rarest would crowd out the
// reader's.
constexpr size_t kDictionaryReadings = 3;

// Each kanji's reading in a given name: in a name of two, the one two-kanji given names most read
// it by in its place, else its first name reading; joined, empty when a kanji has none.
std::u16string ComposedNameReading(const ProperNames& names, const std::u16string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    std::u16string reading;
    if (text.size() == 2) reading = names.PlaceReading(text[i], i > 0);
    if (reading.empty()) {
      const std::vector<std::u16string> readings = names.NameReadings(text[i]);
      if (readings.empty()) return u"";
      reading = readings.front();
    }
    out += reading;
  }
  return out;
}

// Whether two readings differ only in one kana's voicing (かわ がわ, はら ばら).
bool DiffersInVoicingOnly(const std::u16string& a, const std::u16string& b) {
  static const std::u16string kPlain = u"かきくけこさしすせそたちつてとはひふへほはひふへほ";
  static const std::u16string kVoiced = u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
  if (a.size() != b.size()) return false;
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    bool pair = false;
    for (size_t k = 0; k < kPlain.size() && !pair; ++k) {
      pair = (a[i] == kPlain[k] && b[i] == kVoiced[k]) || (a[i] == kVoiced[k] && b[i] == kPlain[k]);
    }
    if (!pair || ++differing > 1) return false;
  }
  return differing == 1;
}

}  // namespace

bool ProperNameLookup::AttestsJapaneseName(const std::u16string& family,
                                           const std::u16string& given) {
  if (given.size() < 2 || !names_.IsJapaneseGivenName(given)) return false;
  // A person who reads the given name by its first, Japanese reading is Japanese (紀貫之 き
  // つらゆき), even behind a family name read as Chinese; enamdict splits some Chinese persons
  // with a Japanese family reading (林則徐 はやし そくじょ) and reads some with another (王重陽
  // じゅうよう, not 重陽 しげひろ).
  const std::vector<std::u16string> readings = names_.Readings(NameKind::kGiven, given);
  for (const std::u16string& both : names_.Readings(NameKind::kPerson, family + u' ' + given)) {
    const size_t space = both.find(u' ');
    if (space != std::u16string::npos && both.substr(space + 1) == readings.front()) return true;
  }
  return names_.Weight(NameKind::kFamily, family) > 0 && !ReadsFamilyNameAsChinese(family);
}

bool ProperNameLookup::ReadsFamilyNameAsChinese(const std::u16string& family) {
  // Japanese who bear a family name China shares mostly read it their own way (林 はやし, 桂
  // かつら); one whose first reading is its on-reading (李 り, 楊 よう) is mostly a Chinese
  // person's, and Chinese given names look Japanese often enough (楊延昭, 陸秀夫).
  const std::vector<std::u16string> readings = names_.Readings(NameKind::kFamily, family);
  return !readings.empty() && readings.front() == next_.OnReading(family);
}

ReadingCandidates ProperNameLookup::NameCandidates(const NameQuery& query) {
  ReadingCandidates out;
  const bool family = query.Part == NamePart::kFamily;
  if (query.Part != NamePart::kUnknown && !query.Family.empty() && !query.Given.empty()) {
    for (const std::u16string& both :
         names_.Readings(NameKind::kPerson, query.Family + u' ' + query.Given)) {
      const size_t space = both.find(u' ');
      if (space == std::u16string::npos) continue;
      AddCandidate(out, family ? both.substr(0, space) : both.substr(space + 1),
                   ReadingOrigin::kPerson);
    }
  }
  std::vector<std::u16string> readings;
  if (query.Part != NamePart::kUnknown) {
    readings = names_.Readings(family ? NameKind::kFamily : NameKind::kGiven, query.Text);
  }
  const ReadingOrigin kind = family ? ReadingOrigin::kFamilyName : ReadingOrigin::kGivenName;
  // The dictionary's first reading has weighed IPAdic's order with its own evidence (the
  // family's persons before Meiji, how the reading is made of its kanji); the reader's name
  // dictionary ranks the rest by use, which the proper names lack.
  if (!readings.empty()) AddCandidate(out, readings.front(), kind);
  const ReadingCandidates next = next_.NameCandidates(query);
  // A family's unvoiced and voiced forms (河田 かわた, かわだ) are often attested alike: the
  // menu offers the other form right after the first reading, from either dictionary.
  if (family && !out.empty()) {
    const std::u16string first = out.front().reading;
    bool offered = false;
    for (const std::u16string& reading : readings) {
      if (!offered && DiffersInVoicingOnly(first, reading))
        offered = AddCandidate(out, reading, kind);
    }
    for (const ReadingCandidate& candidate : next) {
      if (!offered && candidate.origin == ReadingOrigin::kNameDictionary &&
          DiffersInVoicingOnly(first, candidate.reading)) {
        offered = AddCandidate(out, candidate.reading, candidate.origin);
      }
    }
  }
  for (const ReadingCandidate& candidate : next) {
    if (candidate.origin == ReadingOrigin::kNameDictionary) {
      AddCandidate(out, candidate.reading, candidate.origin);
    }
  }
  // A given name the dictionary holds whole is read whole before any composition (五右衛門,
  // 織部): all its readings come before the reader's composed ones.
  const size_t whole = family ? kDictionaryReadings : readings.size();
  for (size_t i = 0; i < readings.size() && i < whole; ++i) {
    AddCandidate(out, readings[i], kind);
  }
  // A given name neither dictionary holds is read as given names read its kanji in their
  // places (昌続 まさつぐ), before the reader's compositions, which know today's words better
  // than old names (しょうぞく).
  const bool unknown = query.Part == NamePart::kGiven && query.Text.size() == 2 && out.empty();
  const std::u16string composed =
      query.Part == NamePart::kGiven ? ComposedNameReading(names_, query.Text) : u"";
  if (unknown) AddCandidate(out, composed, ReadingOrigin::kComposed);
  for (const ReadingCandidate& candidate : next) {
    AddCandidate(out, candidate.reading, candidate.origin);
  }
  AddCandidate(out, composed, ReadingOrigin::kComposed);
  return out;
}

}  // namespace zuvikan
