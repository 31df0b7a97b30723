// The built-in name reader: dictionary names first, then known pieces, then scored composition.
#include "builtin/name_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "builtin/name_readings_data.h"
#include "core/on_reading_join.h"
#include "core/split.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

// Names longer than this are not looked up as pieces; none in the data comes close.
constexpr size_t kLongestPiece = 8;
// Readings kept per kanji in a composition, and the beam of partial readings.
constexpr size_t kOptionsPerKanji = 8;
constexpr size_t kMinBeam = 16;
// Kanji composed in one beam at most; a longer run is no name and is read in windows.
constexpr size_t kWindow = 16;
// Joined readings longer than this keep only their best alternative.
constexpr size_t kLongText = 64;

// How much a kanji's readings elsewhere count beside the readings at its own place: the same
// name part at another position, the other name part at the same position, and elsewhere.
constexpr double kOtherPosition = 0.3;
constexpr double kOtherPart = 0.15;
constexpr double kOtherPartAndPosition = 0.05;
// The single-kanji readings lend a little weight even to a kanji that names know, so that a
// reading names never gave it stays reachable as a candidate.
constexpr double kSingleShare = 0.02;

// "よしk55" -> kana, kun, 55; "こうo" -> kana, on, no count.
bool ParseCell(const std::string& cell, std::u16string& kana, bool& on, int& count) {
  size_t digits = cell.size();
  while (digits > 0 && cell[digits - 1] >= '0' && cell[digits - 1] <= '9') --digits;
  if (digits < 2 || (cell[digits - 1] != 'o' && cell[digits - 1] != 'k')) return false;
  on = cell[digits - 1] == 'o';
  kana = Utf8ToUtf16(cell.substr(0, digits - 1));
  count = digits < cell.size() ? std::atoi(cell.c_str() + digits) : 1;
  return !kana.empty();
}

const char16_t kIterationMark = u'\x3005';  // 々

std::u16string Voiced(const std::u16string& kana) {
  static const std::u16string plain = u"かきくけこさしすせそたちつてとはひふへほ";
  static const std::u16string voiced = u"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
  if (kana.empty()) return kana;
  size_t at = plain.find(kana[0]);
  if (at == std::u16string::npos) return kana;
  std::u16string out = kana;
  out[0] = voiced[at];
  return out;
}

int PartIndex(NamePart part) { return part == NamePart::kGiven ? 1 : 0; }

struct Partial {
  std::u16string reading;
  std::u16string last;  // the last kanji's reading, for the iteration mark
  double score = 0;
  bool has_on = false, has_kun = false;
  bool last_on = false;  // whether `last` is an on-reading, which the next one may join
};

void KeepBest(std::vector<Partial>& beam, size_t width) {
  std::sort(beam.begin(), beam.end(),
            [](const Partial& a, const Partial& b) { return a.score > b.score; });
  std::vector<Partial> kept;
  std::unordered_set<std::u16string> seen;
  for (Partial& p : beam) {
    if (kept.size() == width) break;
    if (seen.insert(p.reading).second) kept.push_back(std::move(p));
  }
  beam = std::move(kept);
}

// Joins per-segment candidate lists, keeping the `width` best joined readings.
std::vector<ReadingCandidate> Join(const std::vector<std::vector<ReadingCandidate>>& segments,
                                   size_t width) {
  std::vector<Partial> beam(1);
  bool composed = segments.size() != 1;
  for (const auto& segment : segments) {
    if (segment.empty()) continue;
    // Past name length only the best reading goes on, appended in place, so that a long
    // text costs linear time. The beam is kept best first.
    if (beam.size() > 1 && beam[0].reading.size() > kLongText) beam.resize(1);
    if (beam.size() == 1 && (width == 1 || beam[0].reading.size() > kLongText)) {
      const ReadingCandidate* best = &segment[0];
      for (const ReadingCandidate& c : segment) {
        if (c.score > best->score) best = &c;
      }
      beam[0].reading += best->reading;
      beam[0].score += best->score;
      continue;
    }
    std::vector<Partial> next;
    for (const Partial& p : beam) {
      for (const ReadingCandidate& c : segment) {
        Partial q = p;
        q.reading += c.reading;
        q.score += c.score;
        next.push_back(std::move(q));
      }
    }
    KeepBest(next, width);
    beam = std::move(next);
  }
  std::vector<ReadingCandidate> out;
  for (Partial& p : beam) {
    ReadingOrigin origin = ReadingOrigin::kComposed;
    if (!composed && !segments.empty() && !segments[0].empty()) {
      for (const ReadingCandidate& c : segments[0]) {
        if (c.reading == p.reading) origin = c.origin;
      }
    }
    out.push_back({std::move(p.reading), origin, p.score});
  }
  return out;
}

}  // namespace

NameReader::NameReader(const std::string& data)
    : own_data_(std::make_unique<SectionedText>(data)), data_(*own_data_) {
  ReadSmallSections();
}

NameReader::NameReader(const SectionedText* built_in) : data_(*built_in) { ReadSmallSections(); }

void NameReader::ReadSmallSections() {
  for (std::string_view line : data_.Lines("notices")) {
    notices_.append(line);
    notices_ += '\n';
  }
  for (std::string_view line : data_.Lines("variants")) {
    if (line.empty() || line[0] == '#') continue;
    std::u16string pair = Utf8ToUtf16(std::string(line));
    if (pair.size() == 2) variants_[pair[0]] = pair[1];
  }
  for (std::string_view line : data_.Lines("mix")) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = SplitTokens(std::string(line), '\t');
    if (fields.size() < 2) continue;
    double share = std::atof(fields[1].c_str());
    if (share > 0 && share < 1) (fields[0] == "G" ? mixed_given_ : mixed_family_) = share;
  }
  longest_name_ =
      std::min(std::max(data_.LongestKey("family"), data_.LongestKey("given")), kLongestPiece);
}

const NameReader& NameReader::BuiltIn() {
  static const SectionedText data(
      std::string_view(reinterpret_cast<const char*>(kNameReadings), kNameReadingsSize),
      kNameReadingsSections, kNameReadingsSectionCount);
  static const NameReader reader(&data);
  return reader;
}

double NameReader::MixedShare(NamePart part) const {
  switch (part) {
    case NamePart::kFamily:
      return mixed_family_;
    case NamePart::kGiven:
      return mixed_given_;
    default:
      return (mixed_family_ + mixed_given_) / 2;
  }
}

std::u16string NameReader::Modern(const std::u16string& text) const {
  std::u16string out = text;
  for (char16_t& c : out) {
    auto it = variants_.find(c);
    if (it != variants_.end()) c = it->second;
  }
  return out;
}

// The dictionary readings of a whole name in the part's own table; a text of unknown part is
// looked up as a family name, then as a given name.
std::vector<std::u16string> NameReader::Known(const std::u16string& text, NamePart part) const {
  const std::string key = Utf16ToUtf8(text);
  std::vector<std::u16string> readings;
  if (part != NamePart::kGiven) readings = KnownIn("family", key);
  if (readings.empty() && part != NamePart::kFamily) readings = KnownIn("given", key);
  return readings;
}

// Every line of a name adds its readings, in the order the lines come.
std::vector<std::u16string> NameReader::KnownIn(std::string_view section,
                                                const std::string& text) const {
  std::vector<std::u16string> readings;
  for (std::string_view line : data_.Find(section, text)) {
    std::vector<std::string> fields = SplitTokens(std::string(line), '\t');
    if (fields.size() != 2) continue;
    for (const std::string& r : SplitTokens(fields[1], ' ')) {
      if (!r.empty()) readings.push_back(Utf8ToUtf16(r));
    }
  }
  return readings;
}

// A kanji's readings learned from names, by name part (family, given) and position (first,
// middle, last).
NameReader::Learned NameReader::LearnedReadings(const std::string& kanji) const {
  Learned learned;
  for (std::string_view line : data_.Find("learned", kanji)) {
    std::vector<std::string> fields = SplitTokens(std::string(line), '\t');
    if (fields.size() != 3) continue;
    const std::string& slot = fields[1];
    if (slot.size() != 2 || (slot[0] != 'F' && slot[0] != 'G') || slot[1] < '1' || slot[1] > '3') {
      continue;
    }
    std::vector<KanjiReading>& list = learned[(slot[0] == 'G' ? 3 : 0) + (slot[1] - '1')];
    for (const std::string& cell : SplitTokens(fields[2], ' ')) {
      KanjiReading r;
      int count = 0;
      if (ParseCell(cell, r.kana, r.on, count)) {
        r.weight = count;
        list.push_back(std::move(r));
      }
    }
  }
  return learned;
}

// A kanji's own readings, best first, weighted by their rank.
std::vector<NameReader::KanjiReading> NameReader::SingleReadings(const std::string& kanji) const {
  std::vector<KanjiReading> list;
  for (std::string_view line : data_.Find("single", kanji)) {
    std::vector<std::string> fields = SplitTokens(std::string(line), '\t');
    if (fields.size() != 2) continue;
    for (const std::string& cell : SplitTokens(fields[1], ' ')) {
      KanjiReading r;
      int count = 0;
      if (ParseCell(cell, r.kana, r.on, count)) {
        r.weight = 1.0 / static_cast<double>(list.size() + 1);
        list.push_back(std::move(r));
      }
    }
  }
  return list;
}

// The readings a kanji may take at `position` (0 alone, 1 first, 2 middle, 3 last) of a name
// as probabilities, best first.
std::vector<NameReader::KanjiReading> NameReader::Options(char16_t kanji, NamePart part,
                                                          int position) const {
  std::map<std::pair<std::u16string, bool>, double> weights;
  const std::string key = Utf16ToUtf8(std::u16string(1, kanji));
  const Learned learned = LearnedReadings(key);
  double learned_total = 0;
  for (int p = 0; p < 2; ++p) {
    bool own_part = part == NamePart::kUnknown || PartIndex(part) == p;
    for (int pos = 1; pos <= 3; ++pos) {
      bool own_position = position == 0 || pos == position;
      double factor = own_part ? (own_position ? 1.0 : kOtherPosition)
                               : (own_position ? kOtherPart : kOtherPartAndPosition);
      for (const KanjiReading& r : learned[static_cast<size_t>(p * 3 + pos - 1)]) {
        weights[{r.kana, r.on}] += factor * r.weight;
        learned_total += factor * r.weight;
      }
    }
  }
  const std::vector<KanjiReading> single = SingleReadings(key);
  if (!single.empty()) {
    double scale = learned_total > 0 ? kSingleShare * learned_total : 1.0;
    for (const KanjiReading& r : single) weights[{r.kana, r.on}] += scale * r.weight;
  }
  double total = 0;
  for (const auto& w : weights) total += w.second;
  std::vector<KanjiReading> out;
  for (const auto& w : weights) out.push_back({w.first.first, w.first.second, w.second / total});
  std::sort(out.begin(), out.end(), [](const KanjiReading& a, const KanjiReading& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.kana < b.kana;
  });
  if (out.size() > kOptionsPerKanji) out.resize(kOptionsPerKanji);
  return out;
}

// Scored per-kanji composition of run[begin, end): each kanji's readings by its place in the
// run, with a penalty for a name that mixes on- and kun-readings, as real names seldom do.
std::vector<ReadingCandidate> NameReader::ComposeKanji(const std::u16string& run, size_t begin,
                                                       size_t end, NamePart part,
                                                       size_t limit) const {
  if (end - begin > kWindow) {
    std::vector<std::vector<ReadingCandidate>> windows;
    for (size_t at = begin; at < end; at += kWindow) {
      windows.push_back(ComposeKanji(run, at, std::min(end, at + kWindow), part, limit));
    }
    return Join(windows, limit);
  }
  const double mixed = MixedShare(part);
  const double mixing_penalty = std::log(mixed) - std::log(1 - mixed);
  const size_t width = std::max(kMinBeam, limit * 4);
  const int length = static_cast<int>(run.size());
  std::vector<Partial> beam(1);
  for (size_t i = begin; i < end; ++i) {
    const char16_t c = run[i];
    std::vector<Partial> next;
    if (c == kIterationMark) {
      // The mark repeats the kanji before it, often voiced (時々 ときどき); with nothing
      // before it, it stands for itself.
      for (const Partial& p : beam) {
        for (int voiced = 0; voiced < 2; ++voiced) {
          Partial q = p;
          const std::u16string last = p.last.empty() ? std::u16string(1, c) : p.last;
          std::u16string piece = voiced ? Voiced(last) : last;
          if (voiced && piece == last) continue;
          q.reading += piece;
          q.last = piece;
          q.score += std::log(voiced ? 0.3 : 0.7);
          next.push_back(std::move(q));
        }
      }
    } else {
      const int position = length == 1 ? 0 : i == 0 ? 1 : static_cast<int>(i) == length - 1 ? 3 : 2;
      std::vector<KanjiReading> options = Options(c, part, position);
      if (options.empty()) options.push_back({std::u16string(1, c), false, 1.0});
      for (const Partial& p : beam) {
        for (const KanjiReading& r : options) {
          Partial q = p;
          if (r.on) {
            // Two on-readings join as words do (実休 じっきゅう).
            AppendOnReading(q.reading, p.last_on ? p.last.size() : 0, r.kana);
          } else {
            q.reading += r.kana;
          }
          q.last = r.kana;
          q.last_on = r.on;
          q.score += std::log(r.weight);
          bool was_mixed = q.has_on && q.has_kun;
          (r.on ? q.has_on : q.has_kun) = true;
          if (!was_mixed && q.has_on && q.has_kun) q.score += mixing_penalty;
          next.push_back(std::move(q));
        }
      }
    }
    KeepBest(next, width);
    beam = std::move(next);
  }
  std::vector<ReadingCandidate> out;
  for (Partial& p : beam) {
    if (out.size() == limit) break;
    out.push_back({std::move(p.reading), ReadingOrigin::kComposed, p.score});
  }
  return out;
}

// A run of kanji: the longest known pieces of two or more kanji first, each read from the
// dictionary, and what lies between them composed.
void NameReader::ComposeRun(const std::u16string& run, NamePart part, size_t limit,
                            std::vector<ReadingCandidate>& out) const {
  struct Match {
    size_t begin, size;
  };
  std::vector<Match> matches;
  for (size_t i = 0; i + 1 < run.size(); ++i) {
    const size_t longest = std::min(longest_name_, run.size() - i);
    for (size_t size = longest; size >= 2; --size) {
      if (!Known(run.substr(i, size), part).empty()) {
        matches.push_back({i, size});
        break;
      }
    }
  }
  // Longest first, leftmost on a tie: the same as taking the longest piece and then looking
  // for pieces in what is left on either side.
  std::stable_sort(matches.begin(), matches.end(),
                   [](const Match& a, const Match& b) { return a.size > b.size; });
  std::vector<bool> taken(run.size(), false);
  std::vector<Match> pieces;
  for (const Match& m : matches) {
    bool free = true;
    for (size_t k = m.begin; k < m.begin + m.size && free; ++k) free = !taken[k];
    if (!free) continue;
    for (size_t k = m.begin; k < m.begin + m.size; ++k) taken[k] = true;
    pieces.push_back(m);
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const Match& a, const Match& b) { return a.begin < b.begin; });

  std::vector<std::vector<ReadingCandidate>> segments;
  size_t at = 0;
  for (size_t k = 0; k <= pieces.size(); ++k) {
    const size_t gap_end = k < pieces.size() ? pieces[k].begin : run.size();
    if (gap_end > at) segments.push_back(ComposeKanji(run, at, gap_end, part, limit));
    if (k == pieces.size()) break;
    std::vector<ReadingCandidate> readings;
    const std::vector<std::u16string> known =
        Known(run.substr(pieces[k].begin, pieces[k].size), part);
    for (size_t r = 0; r < known.size(); ++r) {
      readings.push_back({known[r], ReadingOrigin::kNameDictionary, -0.7 * static_cast<double>(r)});
    }
    segments.push_back(std::move(readings));
    at = pieces[k].begin + pieces[k].size;
  }
  out = Join(segments, limit);
  if (segments.size() > 1 || pieces.empty()) {
    for (ReadingCandidate& c : out) c.origin = ReadingOrigin::kComposed;
  }
}

std::vector<ReadingCandidate> NameReader::Candidates(const std::u16string& text, NamePart part,
                                                     size_t limit) const {
  std::vector<ReadingCandidate> out;
  if (text.empty() || limit == 0) return out;
  const std::u16string modern = Modern(text);
  std::unordered_set<std::u16string> seen;
  auto add = [&](ReadingCandidate c) {
    if (out.size() < limit && seen.insert(c.reading).second) out.push_back(std::move(c));
  };

  const std::vector<std::u16string> known = Known(modern, part);
  for (size_t r = 0; r < known.size(); ++r) {
    add({known[r], ReadingOrigin::kNameDictionary, 100.0 - static_cast<double>(r)});
  }

  // Kanji runs are read; everything else passes through, kana as hiragana.
  std::vector<std::vector<ReadingCandidate>> segments;
  for (size_t i = 0; i < modern.size();) {
    const bool kanji = IsKanji(modern[i]) || modern[i] == kIterationMark;
    size_t j = i;
    while (j < modern.size() && (IsKanji(modern[j]) || modern[j] == kIterationMark) == kanji) ++j;
    const std::u16string run = modern.substr(i, j - i);
    if (kanji) {
      std::vector<ReadingCandidate> readings;
      ComposeRun(run, part, limit, readings);
      segments.push_back(std::move(readings));
    } else {
      segments.push_back({{ToHiragana(run), ReadingOrigin::kComposed, 0.0}});
    }
    i = j;
  }
  std::vector<ReadingCandidate> joined = Join(segments, limit);
  if (segments.size() > 1) {
    for (ReadingCandidate& c : joined) c.origin = ReadingOrigin::kComposed;
  }
  for (ReadingCandidate& c : joined) add(std::move(c));
  return out;
}

std::u16string NameReader::Read(const std::u16string& text, NamePart part, bool katakana) const {
  std::vector<ReadingCandidate> best = Candidates(text, part, 1);
  if (best.empty()) return std::u16string();
  return katakana ? ToKatakana(best[0].reading) : best[0].reading;
}

}  // namespace zuvikan
