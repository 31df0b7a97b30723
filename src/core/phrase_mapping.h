// Phrase tables and the longest-match segmentation of a text against them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuvikan {

// One phrase and what it becomes, unit for unit (as long as `From`). `LacksShiftJis` marks a
// `To` holding a character code page 932 lacks, whose characters are then checked one by one.
struct PhraseEntry {
  std::u16string_view From;
  std::u16string_view To;
  bool LacksShiftJis = false;
};

// Sorted by `From` in UTF-16 unit order, each `From` once; searched where it lies.
using PhraseTable = std::span<const PhraseEntry>;

// The generated tables: simplified to traditional, and traditional to modern Japanese.
struct PhraseTables {
  PhraseTable Chinese;
  PhraseTable Japanese;
};

// The entry whose `From` is the longest one starting at `at` and ending by the end of `text`;
// null when none does.
const PhraseEntry* LongestPhraseAt(std::u16string_view text, size_t at, PhraseTable table);

// Where a span's text came from: a phrase of the tables, the player's word table, a name of the
// general that the name boxes converted, or another person's name that the names dictionary
// attests whole, converted as the boxes would.
enum class PhraseKind { kPhrase, kWord, kOwnName, kPersonName };

struct PhraseSpan {
  size_t At = 0;
  size_t Length = 0;
  std::u16string_view To;
  PhraseKind Kind = PhraseKind::kPhrase;
  bool LacksShiftJis = false;
};

struct KindedTable {
  PhraseTable Table;
  PhraseKind Kind;
};

// The text cut by longest match from left to right, table by table: the first table's spans
// are found over the whole text, each later table's only in what the earlier ones left.
// Sorted by position.
std::vector<PhraseSpan> SegmentPhrases(std::u16string_view text,
                                       std::span<const KindedTable> tables);

// A table made of pairs the caller owns (the player's words, the boxes' names): sorted, empty
// or unequal pairs left out, the first pair of a text kept. Views into `pairs`.
struct TextPair {
  std::u16string From;
  std::u16string To;
};
std::vector<PhraseEntry> PhraseEntriesOf(const std::vector<TextPair>& pairs);

}  // namespace zuvikan
