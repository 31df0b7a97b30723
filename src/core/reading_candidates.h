// Ranked reading candidates for one name part: the input method, the player's table, the name
// reader and the Chinese on-reading, merged best first without repeats.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/text_services.h"

namespace zuvikan {

// Where a candidate reading came from, so a menu can tell the player why it is offered.
enum class ReadingOrigin {
  kNameDictionary,  // the whole name part is a known name
  kComposed,        // known pieces and per-kanji readings put together
  kOnReading,       // the on-reading of each character
  kPlayerTable,     // the player's own readings
  kInputMethod,     // the system's input method
  kPerson,          // the proper-names dictionary's historical person of that full name
  kFamilyName,      // its family names
  kGivenName,       // its given names
};

struct ReadingCandidate {
  std::u16string reading;  // hiragana, unless a list says otherwise
  ReadingOrigin origin;
  double score;  // higher is better; comparable within one list only
};

using ReadingCandidates = std::vector<ReadingCandidate>;

constexpr size_t kMaxReadingCandidates = 5;

// Appends unless the list is full or already holds the reading (katakana and hiragana count as
// the same reading). Empty readings are never listed. True when it was added.
bool AddCandidate(ReadingCandidates& list, const std::u16string& reading, ReadingOrigin source);

struct NameQuery;

// What a name reader knows of names: the built-in reader and its tables in the program; a
// table in tests. Readings are in hiragana.
class NameLookup {
 public:
  virtual ~NameLookup() = default;
  // Up to kMaxReadingCandidates readings best first, each from kNameDictionary or kComposed.
  virtual ReadingCandidates Candidates(const std::u16string& text, NamePart part) = 0;
  // The readings for one part of a whole name; a reader that knows full names looks at both.
  virtual ReadingCandidates NameCandidates(const NameQuery& query);
  // The best reading alone; empty only for an empty text.
  virtual std::u16string BestReading(const std::u16string& text, NamePart part) = 0;
  // The on-reading of each kanji of `text`, joined; other characters pass through.
  virtual std::u16string OnReading(const std::u16string& text) = 0;
  // Whether the text is a Chinese family name (one or two kanji, traditional or Japanese form).
  virtual bool IsChineseFamilyName(const std::u16string& text) = 0;
  // Whether a reader that knows persons and given names attests the full name as Japanese;
  // one that does not answers false.
  virtual bool AttestsJapaneseName(const std::u16string& family, const std::u16string& given);
  // Whether a reader that knows how Japanese read family names finds this one read as Chinese
  // (李 り, 劉 りゅう: its usual reading is its on-reading); one that does not answers false.
  virtual bool ReadsFamilyNameAsChinese(const std::u16string& family);
};

// A name reads as Chinese when its family name is a Chinese family name, the reader does not
// attest the full name as Japanese (林忠崇, 宗義調: a given name known as Japanese), and either
// the reader finds the family name read as Chinese (劉光世: 光世 looks Japanese too), or the name
// dictionary does not hold that family name, or the given name is a single kanji, or the
// dictionary does not hold the given name. Japanese names that share a family name with China
// (林, 森, 関) mostly keep a two-kanji given name the dictionary knows (林秀貞, 関一政), while
// Chinese given names are mostly one kanji (劉備, 関羽) or unknown to it (孔明, 玄徳).
// `given` may be empty: then the family name alone decides.
bool ReadsAsChineseName(const std::u16string& family, const std::u16string& given,
                        NameLookup& reader);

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

}  // namespace zuvikan
