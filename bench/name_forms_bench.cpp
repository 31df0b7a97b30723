// Historical Japanese names typed in simplified Chinese: how often the kanji forms come out as
// Japanese write them, with today's options and with name_forms, and how often the readings are
// right at the top and among the candidates, without and with the proper-names dictionary.
// Also the time of one choice of forms and of one dictionary reading look-up.
//
// Usage: name_forms_bench NAMES.tsv [--misses] [--sample CONFIG.utf8.txt]
// Each line: typed family, typed given, their Japanese forms, their readings (hiragana),
// tab-separated; "#" starts a comment. With --sample, the readings are of the forms that
// configuration's options convert to (the release's sample: name_forms with japanese_forms and
// phrases); without, of name_forms + variant_rescue's.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "builtin/builtin_text_services.h"
#include "builtin/name_lookup.h"
#include "builtin/phrase_table.h"
#include "builtin/proper_name_readings.h"
#include "builtin/proper_names.h"
#include "builtin/variant_data.h"
#include "core/config_reader.h"
#include "core/hot_keys.h"
#include "core/jis_translate.h"
#include "core/utf.h"

using namespace zuvikan;

namespace {

struct Row {
  std::u16string family, given, jp_family, jp_given, family_reading, given_reading;
};

std::vector<Row> LoadRows(const char* path) {
  std::ifstream in(path);
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string cell[6];
    for (std::string& c : cell) std::getline(fields, c, '\t');
    rows.push_back({U16(cell[0].c_str()), U16(cell[1].c_str()), U16(cell[2].c_str()),
                    U16(cell[3].c_str()), U16(cell[4].c_str()), U16(cell[5].c_str())});
  }
  return rows;
}

struct Mode {
  const char* name;
  TranslateOptions options;
};

std::pair<std::u16string, std::u16string> Convert(BuiltinTextServices& services, const Row& row,
                                                  TranslateOptions options) {
  TJISTranslate family, given;
  options.OtherNamePart = row.given;
  TranslateText(services, row.family, false, true, false, family, NamePart::kFamily, options);
  options.OtherNamePart = row.family;
  TranslateText(services, row.given, false, true, false, given, NamePart::kGiven, options);
  return {family.Text, given.Text};
}

int Rank(const ReadingCandidates& list, const std::u16string& reading) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].reading == reading) return static_cast<int>(i);
  }
  return -1;
}

std::string U8(const std::u16string& text) { return Utf16ToUtf8(text); }

// The conversion options of a configuration file (UTF-8), as the program would take them.
TranslateOptions ConfiguredOptions(const char* path, const VariantData* variants,
                                   const NameDictionary* names) {
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  BuildHotKeyNames();  // the file's hot keys are read too
  FormSettings settings;
  ConfigReader(settings, &Utf8ToUtf16, ConfigEncoding::kUtf8).ApplyConfigText(text);
  FreeHotKeyNames();
  return ConvertOptionsOf(settings, variants, names, &BuiltinPhraseTables());
}

const char* OriginTag(ReadingOrigin origin) {
  switch (origin) {
    case ReadingOrigin::kNameDictionary:
      return "ipadic";
    case ReadingOrigin::kComposed:
      return "composed";
    case ReadingOrigin::kOnReading:
      return "on";
    case ReadingOrigin::kPlayerTable:
      return "player";
    case ReadingOrigin::kInputMethod:
      return "ime";
    case ReadingOrigin::kPerson:
      return "person";
    case ReadingOrigin::kFamilyName:
      return "family";
    case ReadingOrigin::kGivenName:
      return "given";
  }
  return "?";
}

// The candidates as "reading/origin" joined, for the misses' listing.
std::string Listing(const ReadingCandidates& list) {
  std::string out;
  for (const ReadingCandidate& c : list) {
    out += (out.empty() ? "" : " ") + U8(c.reading) + "/" + OriginTag(c.origin);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  bool misses = false;
  const char* sample = nullptr;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--misses") misses = true;
    if (std::string(argv[i]) == "--sample" && i + 1 < argc) sample = argv[++i];
  }
  if (argc < 2) {
    std::cerr << "usage: name_forms_bench NAMES.tsv [--misses] [--sample CONFIG.utf8.txt]\n";
    return 2;
  }
  const std::vector<Row> rows = LoadRows(argv[1]);
  if (rows.empty()) {
    std::cerr << "no names in " << argv[1] << "\n";
    return 2;
  }
  const double n = static_cast<double>(rows.size());
  BuiltinTextServices services;
  const BuiltinVariantData variants;

  auto inflate_start = std::chrono::steady_clock::now();
  const ProperNames& names = ProperNames::BuiltIn();
  const double inflate_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inflate_start)
          .count();

  std::vector<Mode> modes(3);
  modes[0] = {"default options", TranslateOptions()};
  modes[1] = {"japanese_forms + variant_rescue", TranslateOptions()};
  modes[1].options.JapaneseForms = modes[1].options.VariantRescue = true;
  modes[1].options.Variants = &variants;
  modes[2] = {"name_forms + variant_rescue", TranslateOptions()};
  modes[2].options.VariantRescue = modes[2].options.NameForms = true;
  modes[2].options.Variants = &variants;
  modes[2].options.Names = &names;
  if (sample != nullptr) {
    modes.push_back(
        {"the sample configuration's options", ConfiguredOptions(sample, &variants, &names)});
  }
  const Mode& read_mode = modes.back();

  std::vector<std::pair<std::u16string, std::u16string>> converted(rows.size());
  for (const Mode& mode : modes) {
    int right = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      converted[i] = Convert(services, rows[i], mode.options);
      const bool ok =
          converted[i].first == rows[i].jp_family && converted[i].second == rows[i].jp_given;
      right += ok;
      if (misses && !ok && &mode == &read_mode) {
        std::printf("  forms miss %s %s: %s %s (want %s %s)\n", U8(rows[i].family).c_str(),
                    U8(rows[i].given).c_str(), U8(converted[i].first).c_str(),
                    U8(converted[i].second).c_str(), U8(rows[i].jp_family).c_str(),
                    U8(rows[i].jp_given).c_str());
      }
    }
    std::printf("kanji forms, %-38s both parts %3d/%zu = %5.1f %%\n", mode.name, right, rows.size(),
                100.0 * right / n);
  }

  // Readings of the text the sample's options convert to, as the program reads it.
  BuiltInNameLookup builtin;
  ProperNameLookup proper(names, builtin);
  OwnReadingTable no_table;
  struct Reader {
    const char* name;
    NameLookup* lookup;
  } readers[] = {{"today's reader", &builtin}, {"with the proper-names dictionary", &proper}};
  for (const Reader& reader : readers) {
    int top1 = 0, listed = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& [family, given] = converted[i];
      const ReadingCandidates f =
          RankReadings({family, NamePart::kFamily, false, family, given}, *reader.lookup, no_table);
      const ReadingCandidates g =
          RankReadings({given, NamePart::kGiven, false, family, given}, *reader.lookup, no_table);
      const int fr = Rank(f, rows[i].family_reading), gr = Rank(g, rows[i].given_reading);
      top1 += fr == 0 && gr == 0;
      listed += fr >= 0 && gr >= 0;
      if (misses && reader.lookup == &proper && !(fr == 0 && gr == 0)) {
        std::printf("  reading miss %s %s: %s %s (want %s %s)%s\n", U8(family).c_str(),
                    U8(given).c_str(), U8(f[0].reading).c_str(), U8(g[0].reading).c_str(),
                    U8(rows[i].family_reading).c_str(), U8(rows[i].given_reading).c_str(),
                    fr >= 0 && gr >= 0 ? " listed" : "");
        if (fr != 0) std::printf("    family: %s\n", Listing(f).c_str());
        if (gr != 0) std::printf("    given: %s\n", Listing(g).c_str());
      }
    }
    std::printf("readings, %-33s top-1 %3d/%zu = %5.1f %%, among candidates %5.1f %%\n",
                reader.name, top1, rows.size(), 100.0 * top1 / n, 100.0 * listed / n);
  }

  // Time per look-up, over several rounds so the clock's resolution does not matter.
  const int rounds = 20;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    for (const Row& row : rows) {
      ChooseNameForms(services, row.family, row.given, Charset::kCp932, &variants, names);
    }
  }
  const double forms_us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      (rounds * n);
  start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    for (const Row& row : rows) {
      names.Readings(NameKind::kPerson, row.jp_family + u' ' + row.jp_given);
      names.Readings(NameKind::kFamily, row.jp_family);
      names.Readings(NameKind::kGiven, row.jp_given);
    }
  }
  const double lookup_us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      (rounds * n);
  std::printf(
      "time: inflating the dictionary %.1f ms once; choosing both parts' forms %.1f us a name; "
      "the dictionary's readings of a name (person, family, given) %.1f us\n",
      inflate_ms, forms_us, lookup_us);
  return 0;
}
