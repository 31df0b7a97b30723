// Ranked reading candidates for one name part: the player's table, the name reader, the input
// method and the Chinese on-readings, merged best first without repeats.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "builtin/name_reader.h"
#include "core/own_readings.h"
#include "core/text_services.h"

namespace zuvikan {

using ReadingCandidates = std::vector<ReadingCandidate>;

constexpr size_t kMaxReadingCandidates = 5;

// Appends unless the list is full or already holds the reading (katakana and hiragana count as
// the same reading). Empty readings are never listed. True when it was added.
bool AddCandidate(ReadingCandidates& list, const std::u16string& reading, ReadingOrigin source);

struct NameQuery;

// What a name reader offers for one part: readings best first, in hiragana, each from
// kNameDictionary or kComposed. The built-in reader in the program; a table in tests.
class NameLookup {
 public:
  virtual ~NameLookup() = default;
  virtual ReadingCandidates Candidates(const std::u16string& text, NamePart part) = 0;
  // The readings for one part of a whole name; a reader that knows full names looks at both.
  virtual ReadingCandidates NameCandidates(const NameQuery& query);
};

// The program's built-in name reader.
class BuiltInNameLookup : public NameLookup {
 public:
  ReadingCandidates Candidates(const std::u16string& text, NamePart part) override {
    return NameReader::BuiltIn().Candidates(text, part, kMaxReadingCandidates);
  }
};

// The player's own readings: whole name parts, matched exactly against the converted text.
class OwnReadingTable {
 public:
  // `kanji` as the converted text holds it; `kana` in hiragana or katakana.
  void Add(const std::u16string& kanji, const std::u16string& kana);
  // The reading in hiragana, or empty when the text is not in the table. A later line for the
  // same kanji wins, as later configuration lines overwrite earlier ones.
  std::u16string Find(const std::u16string& kanji) const;
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<std::pair<std::u16string, std::u16string>> entries_;
};

// One name as the convert command reads it: the part being read and, for the Chinese-name
// rule, the converted text of both parts (empty when unknown).
struct NameQuery {
  std::u16string Text;
  NamePart Part = NamePart::kUnknown;
  bool Katakana = false;
  std::u16string Family;
  std::u16string Given;
};

// Up to kMaxReadingCandidates readings in the asked kana, best first: the input method's reading
// (when given), the player's table, then either the Chinese on-reading before the reader's
// readings (when the name reads as Chinese) or after them. The Chinese on-reading is always
// listed, replacing the last reader reading when the list is full.
// Readings here are in the asked kana, not always hiragana.
ReadingCandidates RankReadings(const NameQuery& query, NameLookup& reader,
                               const OwnReadingTable& own,
                               const std::u16string& input_method_reading = u"");

// The kanji text an input converts to, as the convert command makes it: the traditional form,
// or the text as typed when that form loses characters. Empty for an empty input.
std::u16string ConvertedNameText(TextServices& services, const std::u16string& input);

// The player's table with each kanji converted as the convert command converts a name, so
// that it matches the text the reader is given.
OwnReadingTable ConvertedOwnReadings(TextServices& services, const std::vector<OwnReading>& lines);

}  // namespace zuvikan
