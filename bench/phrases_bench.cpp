// Phrase-aware conversion on biography sentences: the share of characters right with and
// without phrases, beside another converter's output of the same sentences, and a 300-character
// biography's convert time; or (--time) the first convert of a start beside later ones, each
// start a process of its own (--time-one) that warms up as the tool does and converts generals
// with 300-character biographies cut from the sentences.
//
// Usage: phrases_bench <sample configuration, UTF-8> <sentences.tsv>
//                      <other converter's output, one line a sentence> [--misses]
//        phrases_bench <sample configuration, UTF-8> <sentences.tsv> --time
//        phrases_bench <sample configuration, UTF-8> <sentences.tsv> --time-one <general>
//                      [--no-warm-up]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "builtin/name_lookup.h"
#include "builtin/phrase_table.h"
#include "builtin/proper_name_readings.h"
#include "builtin/variant_data.h"
#include "core/config_reader.h"
#include "core/convert_general.h"
#include "core/convert_warm_up.h"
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

// The settings of the sample configuration (its UTF-8 source), phrases as asked.
FormSettings SampleSettings(const std::string& sample, bool phrases) {
  BuildHotKeyNames();  // the file's hot keys are read too
  FormSettings settings;
  ConfigReader(settings, &Utf8ToUtf16, ConfigEncoding::kUtf8).ApplyConfigText(sample);
  settings.FPhrases = phrases;
  FreeHotKeyNames();
  return settings;
}

// The conversion options of the sample configuration, phrases as asked, with the tool's own
// names dictionary and phrase tables.
TranslateOptions SampleOptions(const std::string& sample, bool phrases) {
  const FormSettings settings = SampleSettings(sample, phrases);
  return ConvertOptionsOf(settings, &kVariants,
                          settings.FNameForms ? &ProperNames::BuiltIn() : nullptr,
                          &BuiltinPhraseTables());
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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Generals as a player types them, each converted once by the timing.
const char16_t* const kGenerals[][2] = {
    {u"\u9f99\u9020\u5bfa", u"\u9686\u4fe1"},  // 龙造寺 隆信
    {u"\u8bf8\u845b", u"\u4eae"},              // 诸葛 亮
    {u"\u4e30\u81e3", u"\u79c0\u5409"},        // 丰臣 秀吉
    {u"\u5173", u"\u7fbd"},                    // 关 羽
    {u"\u6b66\u7530", u"\u4fe1\u7384"},        // 武田 信玄
    {u"\u66f9", u"\u64cd"},                    // 曹 操
    {u"\u4e0a\u6749", u"\u8c26\u4fe1"},        // 上杉 谦信
    {u"\u5b59", u"\u6743"},                    // 孙 权
    {u"\u4f0a\u8fbe", u"\u653f\u5b97"},        // 伊达 政宗
    {u"\u5415", u"\u5e03"},                    // 吕 布
    {u"\u5c9b\u6d25", u"\u4e49\u5f18"},        // 岛津 义弘
    {u"\u8d75", u"\u4e91"},                    // 赵 云
};

// One start as the player meets it with the sample configuration: the tool's warm-up (its
// boxes empty, or none when `warm_up` is false), then each general converted once, with a
// biography, from general `first` on. Prints the warm-up's time, then each convert's general
// and time, in the order converted.
int TimeOneStart(const std::string& sample, const std::vector<std::u16string>& biographies,
                 size_t first, bool warm_up) {
  const GeneralSettings settings =
      GeneralSettingsOf(SampleSettings(sample, true), true, false, &kVariants,
                        &ProperNames::BuiltIn(), &BuiltinPhraseTables());
  BuiltinTextServices services;
  BuiltInNameLookup names;
  ProperNameLookup proper_names(ProperNames::BuiltIn(), names);
  NoInputMethod no_input_method;
  const GeneralReaders readers{no_input_method, names, &proper_names};
  const size_t count = std::min(biographies.size(), std::size(kGenerals));
  auto start = std::chrono::steady_clock::now();
  if (warm_up) WarmUpConvert(services, names, &proper_names, u"", u"", settings);
  std::printf("%.3f\n", Ms(start, std::chrono::steady_clock::now()));
  for (size_t n = 0; n < count; ++n) {
    const size_t i = (first + n) % count;
    RosterRow general;
    general.family = kGenerals[i][0];
    general.given = kGenerals[i][1];
    general.biography = biographies[i];
    // Each convert comes after a pause, as a player's comes after his typing: first and later
    // alike find what a pause leaves of the processor's caches.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    start = std::chrono::steady_clock::now();
    const ConvertedGeneral result = ConvertGeneral(services, readers, general, settings);
    const double ms = Ms(start, std::chrono::steady_clock::now());
    if (result.error || result.biography.Text.size() != general.biography.size()) {
      std::fprintf(stderr, "a convert failed\n");
      return 1;
    }
    std::printf("%zu %.4f\n", i, ms);
  }
  return 0;
}

// The first convert of a start beside later ones, general for general, since generals differ
// in cost more than a first convert does: each general's first convert of a start (he is
// converted first in one start each) against his converts later in other starts, never
// converted before in their start either; the median of the generals' ratios.
int TimeFirstConvert(const char* self, const char* sample_path, const char* sentences_path,
                     size_t count, bool warm_up) {
  std::vector<double> first(count), warm_ups, ratios;
  std::vector<std::vector<double>> later(count);
  for (size_t k = 0; k < count; ++k) {
    const std::string command = std::string("'") + self + "' '" + sample_path + "' '" +
                                sentences_path + "' --time-one " + std::to_string(k) +
                                (warm_up ? "" : " --no-warm-up");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::perror("popen"), 1;
    double ms = 0;
    if (std::fscanf(pipe, "%lf", &ms) == 1) warm_ups.push_back(ms);
    size_t general = 0;
    for (size_t n = 0; std::fscanf(pipe, "%zu %lf", &general, &ms) == 2 && general < count; ++n) {
      if (n == 0) {
        first[general] = ms;
      } else {
        later[general].push_back(ms);
      }
    }
    if (pclose(pipe) != 0) return std::fprintf(stderr, "%s failed\n", command.c_str()), 1;
  }
  for (size_t g = 0; g < count; ++g) ratios.push_back(first[g] / Median(later[g]));
  std::printf(
      "first convert of a start, general + 300-character biography, sample options, %s: "
      "first/later median %.2f (min %.2f, max %.2f) over %zu generals",
      warm_up ? "after the tool's warm-up" : "no warm-up", Median(ratios),
      *std::min_element(ratios.begin(), ratios.end()),
      *std::max_element(ratios.begin(), ratios.end()), count);
  if (warm_up) std::printf("; the warm-up at start, median %.3f ms", Median(warm_ups));
  std::printf("\n");
  return 0;
}

}  // namespace
}  // namespace zuvikan

int main(int argc, char** argv) {
  using namespace zuvikan;
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s sample.txt sentences.tsv (other.txt [--misses] | --time)\n",
                 argv[0]);
    return 2;
  }
  std::ifstream sample_file(argv[1], std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(sample_file)),
                           std::istreambuf_iterator<char>());
  // The sentences cut into 300-character biographies.
  const std::vector<Sentence> sentences = ReadSentences(argv[2]);
  std::vector<std::u16string> biographies(1);
  for (const Sentence& s : sentences) {
    for (char16_t unit : s.typed) {
      if (biographies.back().size() == 300) biographies.emplace_back();
      biographies.back() += unit;
    }
  }
  if (biographies.back().size() < 300) biographies.pop_back();
  const std::string mode = argv[3];
  const size_t generals = std::min(biographies.size(), std::size(kGenerals));
  if (mode == "--time-one") {
    return TimeOneStart(sample, biographies, argc > 4 ? std::stoul(argv[4]) : 0,
                        !(argc > 5 && std::string(argv[5]) == "--no-warm-up"));
  }
  if (mode == "--time") {
    if (generals < 2) return std::fprintf(stderr, "too few sentences to time\n"), 2;
    return TimeFirstConvert(argv[0], argv[1], argv[2], generals, true) ||
           TimeFirstConvert(argv[0], argv[1], argv[2], generals, false);
  }
  const bool misses = argc > 4 && std::string(argv[4]) == "--misses";
  const TranslateOptions with = SampleOptions(sample, true);
  const TranslateOptions without = SampleOptions(sample, false);
  // The first convert is timed apart (--time), in a process of its own.
  std::vector<double> later_with, later_without;
  for (int i = 0; i < 200 && !biographies.empty(); ++i) {
    const std::u16string& biography = biographies.front();
    auto start = std::chrono::steady_clock::now();
    Convert(biography, with);
    later_with.push_back(Ms(start, std::chrono::steady_clock::now()));
    start = std::chrono::steady_clock::now();
    Convert(biography, without);
    later_without.push_back(Ms(start, std::chrono::steady_clock::now()));
  }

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
  if (biographies.empty()) return 0;
  std::printf("300 characters, without phrases: median %.3f ms (max %.3f)\n", Median(later_without),
              *std::max_element(later_without.begin(), later_without.end()));
  std::printf("300 characters, phrases=true: median %.3f ms (max %.3f)\n", Median(later_with),
              *std::max_element(later_with.begin(), later_with.end()));
  return 0;
}
