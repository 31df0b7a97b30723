// Ranked reading candidates for one name part, merged from every source without repeats.
#include "builtin/reading_candidates.h"

#include "builtin/chinese_names.h"
#include "core/jis_translate.h"

namespace zuvikan {

std::u16string ToHiragana(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& unit : out) {
    if (unit >= 0x30A1 && unit <= 0x30F6) unit = static_cast<char16_t>(unit - 0x60);
  }
  return out;
}

std::u16string ToKatakana(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& unit : out) {
    if (unit >= 0x3041 && unit <= 0x3096) unit = static_cast<char16_t>(unit + 0x60);
  }
  return out;
}

bool AddCandidate(ReadingCandidates& list, const std::u16string& reading, CandidateSource source) {
  if (reading.empty() || list.size() >= kMaxReadingCandidates) return false;
  const std::u16string key = ToHiragana(reading);
  for (const ReadingCandidate& candidate : list) {
    if (ToHiragana(candidate.Reading) == key) return false;
  }
  list.push_back({reading, source});
  return true;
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

ReadingCandidates RankReadings(const NameQuery& query, NameReader& reader,
                               const OwnReadingTable& own,
                               const std::u16string& input_method_reading) {
  auto kana = [&](const std::u16string& hiragana) {
    return query.Katakana ? ToKatakana(hiragana) : hiragana;
  };
  ReadingCandidates list;
  // The input method's reading stays exactly as it came: it is what the box shows.
  AddCandidate(list, input_method_reading, CandidateSource::kInputMethod);
  AddCandidate(list, kana(own.Find(query.Text)), CandidateSource::kOwnTable);

  const std::u16string on_reading = kana(ChineseOnReading(query.Text));
  const bool chinese = query.Part != NamePart::kUnknown &&
                       ReadsAsChineseName(query.Family, query.Given, reader);
  if (chinese) AddCandidate(list, on_reading, CandidateSource::kOnReading);
  for (const ReadingCandidate& candidate : reader.Candidates(query.Text, query.Part)) {
    AddCandidate(list, kana(candidate.Reading), candidate.Source);
  }
  if (!chinese && !AddCandidate(list, on_reading, CandidateSource::kOnReading)) {
    bool listed = false;
    for (const ReadingCandidate& candidate : list) {
      listed = listed || ToHiragana(candidate.Reading) == ToHiragana(on_reading);
    }
    // A full list gives up its last reader reading; the first ones outrank it.
    if (!listed && !on_reading.empty() && list.back().Source != CandidateSource::kOwnTable &&
        list.back().Source != CandidateSource::kInputMethod) {
      list.back() = {on_reading, CandidateSource::kOnReading};
    }
  }
  return list;
}

std::u16string ConvertedNameText(TextServices& services, const std::u16string& input) {
  if (input.empty()) return u"";
  std::u16string text = ConvertToJIS(services, ToTraditional(services, input)).second;
  if (HasUnmappedChar(text)) {
    std::u16string as_typed = ConvertToJIS(services, input).second;
    if (!HasUnmappedChar(as_typed)) text = as_typed;
  }
  return text;
}

OwnReadingTable ConvertedOwnReadings(TextServices& services, const std::vector<OwnReading>& lines) {
  OwnReadingTable table;
  for (const OwnReading& line : lines) table.Add(ConvertedNameText(services, line.Kanji), line.Kana);
  return table;
}

}  // namespace zuvikan
