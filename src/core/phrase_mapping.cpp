// Longest-match segmentation over sorted phrase tables, searched in place.
#include "core/phrase_mapping.h"

#include <algorithm>

namespace zuvikan {

// Worked through with the entries AB, ABC and ABCDE on the text ABCD: two units make AB the best,
// three make it ABC, the fourth leaves only ABCDE in the range, and the text then ends, so ABC is
// returned.
const PhraseEntry* LongestPhraseAt(std::u16string_view text, size_t at, PhraseTable table) {
  // The range narrows one unit at a time: all of [first, last) share the units matched so
  // far, and an entry that ends there sorts first.
  auto first = table.begin();
  auto last = table.end();
  const PhraseEntry* best = nullptr;
  for (size_t n = 1; at + n <= text.size() && first != last; ++n) {
    const char16_t unit = text[at + n - 1];
    // Entries that ended before unit n count as smaller, which drops them from the range and keeps
    // the index into `From` in bounds.
    first = std::lower_bound(first, last, unit, [n](const PhraseEntry& e, char16_t u) {
      return e.From.size() < n || e.From[n - 1] < u;
    });
    // No length check is needed here, as the search above left only entries with at least n units.
    last = std::upper_bound(first, last, unit,
                            [n](char16_t u, const PhraseEntry& e) { return u < e.From[n - 1]; });
    if (first != last && first->From.size() == n) best = &*first;
  }
  return best;
}

namespace {

void SegmentGap(std::u16string_view text, size_t begin, size_t end,
                std::span<const KindedTable> tables, std::vector<PhraseSpan>& spans) {
  if (tables.empty() || begin >= end) return;
  const KindedTable& table = tables.front();
  // Cut at the end only, so that positions still count from the start of the text while no phrase
  // can reach into the span that follows.
  const std::u16string_view gap = text.substr(0, end);
  size_t free_from = begin;
  for (size_t at = begin; at < end;) {
    const PhraseEntry* entry = LongestPhraseAt(gap, at, table.Table);
    if (!entry) {
      ++at;
      continue;
    }
    // The later tables fill the stretch before this match first, which keeps the spans sorted
    // without a final sort.
    SegmentGap(text, free_from, at, tables.subspan(1), spans);
    spans.push_back({at, entry->From.size(), entry->To, table.Kind, entry->LacksShiftJis});
    at += entry->From.size();
    free_from = at;
  }
  // With no match at all, this hands the whole gap to the next table.
  SegmentGap(text, free_from, end, tables.subspan(1), spans);
}

}  // namespace

std::vector<PhraseSpan> SegmentPhrases(std::u16string_view text,
                                       std::span<const KindedTable> tables) {
  std::vector<PhraseSpan> spans;
  SegmentGap(text, 0, text.size(), tables, spans);
  return spans;
}

std::vector<PhraseEntry> PhraseEntriesOf(const std::vector<TextPair>& pairs) {
  std::vector<PhraseEntry> entries;
  for (const TextPair& pair : pairs) {
    if (!pair.From.empty() && pair.From.size() == pair.To.size()) {
      entries.push_back({pair.From, pair.To});
    }
  }
  // Stable, so that of equal `From` texts the earliest pair comes first and is the one `unique`
  // keeps.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PhraseEntry& a, const PhraseEntry& b) { return a.From < b.From; });
  entries.erase(
      std::unique(entries.begin(), entries.end(),
                  [](const PhraseEntry& a, const PhraseEntry& b) { return a.From == b.From; }),
      entries.end());
  return entries;
}

}  // namespace zuvikan
