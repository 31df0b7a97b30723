// The built-in reader of Japanese names: kana readings from name dictionaries and kanji readings.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "builtin/sectioned_text.h"
#include "core/kana.h"
#include "core/reading_candidates.h"
#include "core/text_services.h"

namespace zuvikan {

class NameReader {
 public:
  // Over the reader's data in its text form (see tools/make_name_readings.py), indexed now.
  explicit NameReader(const std::string& data);
  // Over the data built into the program, read in place through the build's index.
  static const NameReader& BuiltIn();

  // Up to `limit` distinct readings of `text`, best first, in hiragana. Characters that are
  // not kanji pass through (katakana becomes hiragana); a non-empty text always gets at
  // least one candidate.
  std::vector<ReadingCandidate> Candidates(const std::u16string& text, NamePart part,
                                           size_t limit = 5) const;
  // The best candidate, in katakana or hiragana; never fails, empty only for an empty text.
  std::u16string Read(const std::u16string& text, NamePart part, bool katakana) const;

  // The licence notices of the data's sources.
  const std::string& Notices() const { return notices_; }
  // The measured share of dictionary names whose kanji mix on- and kun-readings.
  double MixedShare(NamePart part) const;

  struct KanjiReading {
    std::u16string kana;
    bool on;
    double weight;
  };

 private:
  // Learned tables by name part (family, given) and position (first, middle, last).
  using Learned = std::array<std::vector<KanjiReading>, 6>;

  explicit NameReader(const SectionedText* built_in);
  // The small sections (notices, variants, shares) are read whole; the rest at each look-up.
  void ReadSmallSections();
  std::u16string Modern(const std::u16string& text) const;
  // The dictionary readings of a whole name; empty when it is not known.
  std::vector<std::u16string> Known(const std::u16string& text, NamePart part) const;
  std::vector<std::u16string> KnownIn(std::string_view section, const std::string& text) const;
  Learned LearnedReadings(const std::string& kanji) const;
  std::vector<KanjiReading> SingleReadings(const std::string& kanji) const;
  std::vector<KanjiReading> Options(char16_t kanji, NamePart part, int position) const;
  void ComposeRun(const std::u16string& run, NamePart part, size_t limit,
                  std::vector<ReadingCandidate>& out) const;
  std::vector<ReadingCandidate> ComposeKanji(const std::u16string& run, size_t begin, size_t end,
                                             NamePart part, size_t limit) const;

  std::unique_ptr<SectionedText> own_data_;
  const SectionedText& data_;
  std::string notices_;
  std::unordered_map<char16_t, char16_t> variants_;
  size_t longest_name_ = 0;
  double mixed_family_ = 0.2, mixed_given_ = 0.3;
};

}  // namespace zuvikan
