// Reads a list of family/given name pairs with the built-in reader: accuracy and time per name.
//
// Usage: readings_bench NAMES.tsv [--misses]
// Each line: family, given, family reading, given reading (hiragana), tab-separated.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "builtin/name_reader.h"
#include "core/utf.h"
#include "name_list.h"

using zuvikan::NamePart;
using zuvikan::NameReader;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: readings_bench NAMES.tsv [--misses]\n";
    return 2;
  }
  const bool misses = argc > 2 && std::string(argv[2]) == "--misses";
  const std::vector<bench_names::NameRow> rows = bench_names::LoadNameList(argv[1]);
  if (rows.empty()) {
    std::cerr << "no names in " << argv[1] << "\n";
    return 2;
  }

  auto load_start = std::chrono::steady_clock::now();
  const NameReader& reader = NameReader::BuiltIn();
  double load_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - load_start)
          .count();

  int both = 0, family_right = 0, given_right = 0;
  std::vector<std::u16string> family_out(rows.size()), given_out(rows.size());
  // Several rounds, so the time per name is not just the clock's resolution.
  const int rounds = 20;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < rows.size(); ++i) {
      family_out[i] = reader.Read(rows[i].family, NamePart::kFamily, false);
      given_out[i] = reader.Read(rows[i].given, NamePart::kGiven, false);
    }
  }
  double total_us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  for (size_t i = 0; i < rows.size(); ++i) {
    bool f = family_out[i] == rows[i].family_reading;
    bool g = given_out[i] == rows[i].given_reading;
    family_right += f;
    given_right += g;
    both += f && g;
    if (misses && !(f && g)) {
      std::printf(
          "  miss %s %s: %s %s (want %s %s)\n", zuvikan::Utf16ToUtf8(rows[i].family).c_str(),
          zuvikan::Utf16ToUtf8(rows[i].given).c_str(), zuvikan::Utf16ToUtf8(family_out[i]).c_str(),
          zuvikan::Utf16ToUtf8(given_out[i]).c_str(),
          zuvikan::Utf16ToUtf8(rows[i].family_reading).c_str(),
          zuvikan::Utf16ToUtf8(rows[i].given_reading).c_str());
    }
  }
  const double n = static_cast<double>(rows.size());
  std::printf("built-in reader: both parts %d/%zu = %.1f %%  (family %.1f %%, given %.1f %%)\n",
              both, rows.size(), 100.0 * both / n, 100.0 * family_right / n,
              100.0 * given_right / n);
  std::printf("built-in reader: %.1f us per name (family + given), data load %.0f ms\n",
              total_us / (rounds * n), load_ms);
  return 0;
}
