// Phrase-aware conversion on held-out biography sentences: the share of characters right with
// and without phrases, and beside another converter's output of the same sentences; then the
// first and later conversion of a 300-character biography.
//
// Usage: phrases_bench <sample configuration, UTF-8> <sentences.tsv>
//                      <other converter's output, one line a sentence> [--misses]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "builtin/phrase_table.h"
#include "builtin/variant_data.h"
#include "core/config_reader.h"
#include "core/hot_keys.h"
#include "core/jis_translate.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

const BuiltinVariantData kVariants;

struct Sentence {
  std::u16string typed;
  std::u16string expected;
};

std::vector<Sentence> ReadSentences(const char* path) {
  std::vector<Sentence> out;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    out.push_back({Utf8ToUtf16(line.substr(0, tab)), Utf8ToUtf16(line.substr(tab + 1))});
  }
  return out;
}

std::vector<std::u16string> ReadLines(const char* path) {
  std::vector<std::u16string> out;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) out.push_back(Utf8ToUtf16(line));
  return out;
}

// The conversion options of the sample configuration (its UTF-8 source), phrases as asked.
TranslateOptions SampleOptions(const std::string& sample, bool phrases) {
  BuildHotKeyNames();  // the file's hot keys are read too
  FormSettings settings;
  ConfigReader(settings, &Utf8ToUtf16, ConfigEncoding::kUtf8).ApplyConfigText(sample);
  settings.FPhrases = phrases;
  FreeHotKeyNames();
  return ConvertOptionsOf(settings, &kVariants, nullptr, &BuiltinPhraseTables());
}

std::u16string Convert(const std::u16string& text, const TranslateOptions& options) {
  BuiltinTextServices services;
  TJISTranslate record;
  TranslateText(services, text, false, true, false, record, NamePart::kUnknown, options);
  return record.Text;
}

size_t Right(const std::u16string& result, const std::u16string& expected) {
  size_t right = 0;
  for (size_t i = 0; i < std::min(result.size(), expected.size()); ++i) {
    right += result[i] == expected[i];
  }
  return right;
}

struct Score {
  const char* name;
  size_t right = 0;
  size_t sentences = 0;
};

void Print(const Score& s, size_t total, size_t count) {
  std::printf("%-34s %5zu/%zu characters = %6.2f %%, sentences whole %3zu/%zu\n", s.name, s.right,
              total, 100.0 * static_cast<double>(s.right) / static_cast<double>(total), s.sentences,
              count);
}

double Ms(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace
}  // namespace zuvikan

int main(int argc, char** argv) {
  using namespace zuvikan;
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s sample.txt sentences.tsv other.txt [--misses]\n", argv[0]);
    return 2;
  }
  const bool misses = argc > 4 && std::string(argv[4]) == "--misses";
  std::ifstream sample_file(argv[1], std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(sample_file)),
                           std::istreambuf_iterator<char>());
  // The 300-character biography first, so that its first convert is the process's first.
  const std::vector<Sentence> sentences = ReadSentences(argv[2]);
  std::u16string biography;
  for (const Sentence& s : sentences) {
    if (biography.size() >= 300) break;
    biography += s.typed;
  }
  biography.resize(300);
  const TranslateOptions with = SampleOptions(sample, true);
  const TranslateOptions without = SampleOptions(sample, false);
  // The process's first convert is without phrases, then the first with them: what the phrase
  // tables add on their first use, the rest of the conversion already warm.
  auto start = std::chrono::steady_clock::now();
  Convert(biography, without);
  const double first_without = Ms(start, std::chrono::steady_clock::now());
  start = std::chrono::steady_clock::now();
  Convert(biography, with);
  const double first = Ms(start, std::chrono::steady_clock::now());
  std::vector<double> later_with, later_without;
  for (int i = 0; i < 200; ++i) {
    start = std::chrono::steady_clock::now();
    Convert(biography, with);
    later_with.push_back(Ms(start, std::chrono::steady_clock::now()));
    start = std::chrono::steady_clock::now();
    Convert(biography, without);
    later_without.push_back(Ms(start, std::chrono::steady_clock::now()));
  }
  std::sort(later_with.begin(), later_with.end());
  std::sort(later_without.begin(), later_without.end());

  const std::vector<std::u16string> other = ReadLines(argv[3]);
  if (other.size() < sentences.size()) {
    std::fprintf(stderr, "%s: %zu lines for %zu sentences\n", argv[3], other.size(),
                 sentences.size());
    return 2;
  }
  Score off{"without phrases (sample options)"}, on{"phrases=true (sample options)"},
      opencc{"OpenCC s2t + t2jp"};
  size_t total = 0;
  for (size_t i = 0; i < sentences.size(); ++i) {
    const Sentence& s = sentences[i];
    total += s.expected.size();
    const std::u16string results[] = {Convert(s.typed, without), Convert(s.typed, with), other[i]};
    Score* scores[] = {&off, &on, &opencc};
    for (int k = 0; k < 3; ++k) {
      const size_t right = Right(results[k], s.expected);
      scores[k]->right += right;
      scores[k]->sentences += right == s.expected.size() && results[k].size() == right;
    }
    if (misses && results[1] != s.expected) {
      std::printf("miss: %s\n  want %s\n  got  %s\n  off  %s\n  occ  %s\n",
                  Utf16ToUtf8(s.typed).c_str(), Utf16ToUtf8(s.expected).c_str(),
                  Utf16ToUtf8(results[1]).c_str(), Utf16ToUtf8(results[0]).c_str(),
                  Utf16ToUtf8(results[2]).c_str());
    }
  }
  std::printf("sentences: %zu, characters: %zu\n", sentences.size(), total);
  for (const Score* s : {&off, &on, &opencc}) Print(*s, total, sentences.size());
  const double with_median = later_with[later_with.size() / 2];
  const double without_median = later_without[later_without.size() / 2];
  std::printf(
      "300 characters, without phrases: first convert of the process %.3f ms, later "
      "median %.3f ms, first/later %.2f\n",
      first_without, without_median, first_without / without_median);
  std::printf(
      "300 characters, phrases=true: first convert with phrases %.3f ms, later median "
      "%.3f ms (max %.3f), first/later %.2f\n",
      first, with_median, later_with.back(), first / with_median);
  return 0;
}
