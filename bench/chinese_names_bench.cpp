// Reads lists of historical names with the reading candidates: exact-match accuracy of the first
// candidate and within the first three, beside the name reader alone and MeCab's answers.
//
// Usage: chinese_names_bench NAMES.tsv MECAB.txt [--misses]
// NAMES.tsv: family, given, family reading, given reading (hiragana), tab-separated; "#" starts
// a comment. MECAB.txt: for each name, in the same order, `mecab -Oyomi` of family and given
// written together (katakana), one line each.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "builtin/chinese_names.h"
#include "builtin/name_lookup.h"
#include "builtin/proper_name_readings.h"
#include "core/utf.h"
#include "name_list.h"

using namespace zuvikan;

namespace {

// Position of `reading` among the candidates (0 = first), or -1.
int Rank(const ReadingCandidates& list, const std::u16string& reading) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].reading == reading) return static_cast<int>(i);
  }
  return -1;
}

bool Within(int rank, int n) { return rank >= 0 && rank < n; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: chinese_names_bench NAMES.tsv MECAB.txt [--misses]\n";
    return 2;
  }
  const bool misses = argc > 3 && std::string(argv[3]) == "--misses";
  const std::vector<bench_names::NameRow> rows = bench_names::LoadNameList(argv[1]);
  std::ifstream mecab_in(argv[2]);
  std::vector<std::u16string> mecab;
  for (std::string line; std::getline(mecab_in, line);) mecab.push_back(U16(line.c_str()));
  if (rows.empty() || mecab.size() != rows.size()) {
    std::cerr << argv[1] << ": " << rows.size() << " names, " << mecab.size() << " MeCab answers\n";
    return 2;
  }

  BuiltInNameLookup reader;
  ProperNameLookup proper(ProperNames::BuiltIn(), reader);
  OwnReadingTable no_table;
  int top1 = 0, top3 = 0, reader_only = 0, mecab_right = 0, chinese = 0, proper_top1 = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bench_names::NameRow& row = rows[i];
    const ReadingCandidates family = RankReadings(
        {row.family, NamePart::kFamily, false, row.family, row.given}, reader, no_table);
    const ReadingCandidates given =
        RankReadings({row.given, NamePart::kGiven, false, row.family, row.given}, reader, no_table);
    chinese += ReadsAsChineseName(row.family, row.given, reader);
    // As name_forms reads it: the proper-names dictionary ahead of the reader.
    const ReadingCandidates proper_family = RankReadings(
        {row.family, NamePart::kFamily, false, row.family, row.given}, proper, no_table);
    const ReadingCandidates proper_given =
        RankReadings({row.given, NamePart::kGiven, false, row.family, row.given}, proper, no_table);
    const bool proper_first =
        Rank(proper_family, row.family_reading) == 0 && Rank(proper_given, row.given_reading) == 0;
    proper_top1 += proper_first;
    if (misses && !proper_first) {
      std::printf("  name_forms miss %s %s: %s %s, got %s %s\n", Utf16ToUtf8(row.family).c_str(),
                  Utf16ToUtf8(row.given).c_str(), Utf16ToUtf8(row.family_reading).c_str(),
                  Utf16ToUtf8(row.given_reading).c_str(),
                  Utf16ToUtf8(proper_family[0].reading).c_str(),
                  Utf16ToUtf8(proper_given[0].reading).c_str());
    }
    const int family_rank = Rank(family, row.family_reading);
    const int given_rank = Rank(given, row.given_reading);
    const bool first = family_rank == 0 && given_rank == 0;
    top1 += first;
    top3 += Within(family_rank, 3) && Within(given_rank, 3);
    const std::u16string alone = NameReader::BuiltIn().Read(row.family, NamePart::kFamily, false) +
                                 NameReader::BuiltIn().Read(row.given, NamePart::kGiven, false);
    reader_only += alone == row.family_reading + row.given_reading;
    mecab_right += ToHiragana(mecab[i]) == row.family_reading + row.given_reading;
    if (misses && !first) {
      std::printf("  miss %s%s: %s%s, got %s%s\n", Utf16ToUtf8(row.family).c_str(),
                  Utf16ToUtf8(row.given).c_str(), Utf16ToUtf8(row.family_reading).c_str(),
                  Utf16ToUtf8(row.given_reading).c_str(), Utf16ToUtf8(family[0].reading).c_str(),
                  Utf16ToUtf8(given[0].reading).c_str());
    }
  }
  const double n = static_cast<double>(rows.size());
  std::printf(
      "%-30s %4zu names, %4d read as Chinese: candidates top-1 %5.1f %%, top-3 %5.1f %%;"
      " name reader alone %5.1f %%; MeCab+IPAdic %5.1f %%;"
      " top-1 with the proper-names dictionary (name_forms) %5.1f %%\n",
      argv[1], rows.size(), chinese, 100.0 * top1 / n, 100.0 * top3 / n, 100.0 * reader_only / n,
      100.0 * mecab_right / n, 100.0 * proper_top1 / n);
  return 0;
}
