// Ranked reading candidates for one name part, merged from every source without repeats.
#include "core/reading_candidates.h"

#include "core/kana.h"

namespace zuvikan {
namespace {

bool DictionaryHolds(NameLookup& reader, const std::u16string& text, NamePart part) {
  for (const ReadingCandidate& candidate : reader.Candidates(text, part)) {
    if (candidate.origin == ReadingOrigin::kNameDictionary) return true;
  }
  return false;
}

}  // namespace

bool AddCandidate(ReadingCandidates& list, const std::u16string& reading, ReadingOrigin source) {
  if (reading.empty() || list.size() >= kMaxReadingCandidates) return false;
  const std::u16string key = ToHiragana(reading);
  for (const ReadingCandidate& candidate : list) {
    if (ToHiragana(candidate.reading) == key) return false;
  }
  list.push_back({reading, source, 0.0});
  return true;
}

ReadingCandidates NameLookup::NameCandidates(const NameQuery& query) {
  return Candidates(query.Text, query.Part);
}

bool NameLookup::AttestsJapaneseName(const std::u16string&, const std::u16string&) { return false; }

bool NameLookup::ReadsFamilyNameAsChinese(const std::u16string&) { return false; }

bool ReadsAsChineseName(const std::u16string& family, const std::u16string& given,
                        NameLookup& reader) {
  if (!reader.IsChineseFamilyName(family)) return false;
  if (!given.empty() && reader.AttestsJapaneseName(family, given)) return false;
  if (reader.ReadsFamilyNameAsChinese(family)) return true;
  if (!DictionaryHolds(reader, family, NamePart::kFamily)) return true;
  if (given.empty()) return false;
  return given.size() == 1 || !DictionaryHolds(reader, given, NamePart::kGiven);
}

void OwnReadingTable::Add(const std::u16string& kanji, const std::u16string& kana) {
  for (auto& entry : entries_) {
    if (entry.first == kanji) {
      entry.second = ToHiragana(kana);
      return;
    }
  }
  entries_.emplace_back(kanji, ToHiragana(kana));
}

std::u16string OwnReadingTable::Find(const std::u16string& kanji) const {
  for (const auto& entry : entries_) {
    if (entry.first == kanji) return entry.second;
  }
  return u"";
}

ReadingCandidates RankReadings(const NameQuery& query, NameLookup& reader,
                               const OwnReadingTable& own,
                               const std::u16string& input_method_reading) {
  auto kana = [&](const std::u16string& hiragana) {
    return query.Katakana ? ToKatakana(hiragana) : hiragana;
  };
  ReadingCandidates list;
  // The input method's reading stays exactly as it came: it is what the box shows.
  AddCandidate(list, input_method_reading, ReadingOrigin::kInputMethod);
  AddCandidate(list, kana(own.Find(query.Text)), ReadingOrigin::kPlayerTable);

  const std::u16string on_reading = kana(reader.OnReading(query.Text));
  const bool chinese =
      query.Part != NamePart::kUnknown && ReadsAsChineseName(query.Family, query.Given, reader);
  if (chinese) AddCandidate(list, on_reading, ReadingOrigin::kOnReading);
  for (const ReadingCandidate& candidate : reader.NameCandidates(query)) {
    AddCandidate(list, kana(candidate.reading), candidate.origin);
  }
  if (!chinese && !AddCandidate(list, on_reading, ReadingOrigin::kOnReading)) {
    bool listed = false;
    for (const ReadingCandidate& candidate : list) {
      listed = listed || ToHiragana(candidate.reading) == ToHiragana(on_reading);
    }
    // A full list gives up its last reader reading; the first ones outrank it.
    if (!listed && !on_reading.empty() && list.back().origin != ReadingOrigin::kPlayerTable &&
        list.back().origin != ReadingOrigin::kInputMethod) {
      list.back() = {on_reading, ReadingOrigin::kOnReading, 0.0};
    }
  }
  return list;
}

}  // namespace zuvikan
