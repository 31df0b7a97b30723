// Ranked reading candidates for one name part, merged from every source without repeats.
#include "builtin/reading_candidates.h"

#include "builtin/chinese_names.h"
#include "core/jis_translate.h"

namespace zuvikan {

// Builds one list of readings for a name part, in which position is the rank. RankReadings offers
// its sources in turn to AddCandidate, which refuses empty readings, anything past
// kMaxReadingCandidates and repeats. Repeats are compared in hiragana, so the source that offers a
// reading first keeps it, in its own script. OwnReadingTable matches on exact text, and
// ConvertedOwnReadings fills it with keys already put through ConvertedNameText.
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

void OwnReadingTable::Add(const std::u16string& kanji, const std::u16string& kana) {
  // Replacing the entry keeps each kanji text unique, so the last line added for it wins.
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

  const std::u16string on_reading = kana(ChineseOnReading(query.Text));
  // The on reading's rank hangs on this: ahead of the reader's candidates for a Chinese name,
  // behind them otherwise.
  const bool chinese =
      query.Part != NamePart::kUnknown && ReadsAsChineseName(query.Family, query.Given, reader);
  if (chinese) AddCandidate(list, on_reading, ReadingOrigin::kOnReading);
  for (const ReadingCandidate& candidate : reader.NameCandidates(query)) {
    AddCandidate(list, kana(candidate.reading), candidate.origin);
  }
  // AddCandidate also fails on an empty or repeated reading, so the checks below single out a full
  // list, the one case where an entry is overwritten.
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

std::u16string ConvertedNameText(TextServices& services, const std::u16string& input) {
  if (input.empty()) return u"";
  std::u16string text = ConvertToJIS(services, ToTraditional(services, input)).second;
  // The text as typed replaces the traditional route only if it maps completely; when both have
  // gaps, the traditional result stays.
  if (HasUnmappedChar(text)) {
    std::u16string as_typed = ConvertToJIS(services, input).second;
    if (!HasUnmappedChar(as_typed)) text = as_typed;
  }
  return text;
}

OwnReadingTable ConvertedOwnReadings(TextServices& services, const std::vector<OwnReading>& lines) {
  OwnReadingTable table;
  // Lines whose kanji convert to the same text share one entry, holding the later line's kana.
  for (const OwnReading& line : lines)
    table.Add(ConvertedNameText(services, line.Kanji), line.Kana);
  return table;
}

}  // namespace zuvikan
