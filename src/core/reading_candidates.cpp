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

// A given name's on-reading as it is read after the family name's: after ん a first は, ひ or へ
// is half-voiced (関平 かんぺい, 韓非 かんぴ, 廉頗 れんぱ), while ほ and ふ stay (閻圃 えんほ).
std::u16string OnReadingInName(NameLookup& reader, const NameQuery& query) {
  std::u16string on = reader.OnReading(query.Text);
  if (query.Part != NamePart::kGiven || query.Family.empty() || on.empty()) return on;
  const std::u16string family = reader.OnReading(query.Family);
  if (!family.empty() && family.back() == u'ん' &&
      (on[0] == u'は' || on[0] == u'ひ' || on[0] == u'へ')) {
    on[0] += 2;  // ぱ, ぴ and ぺ follow their plain kana two code points on
  }
  return on;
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

  const std::u16string on_reading = kana(OnReadingInName(reader, query));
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
