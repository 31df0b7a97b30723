// The benchmarks' lists of historical names: one name a line, tab-separated.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/utf.h"

namespace bench_names {

struct NameRow {
  std::u16string family, given, family_reading, given_reading;
};

// Each line: family, given, family reading, given reading (hiragana); "#" starts a comment.
// Empty when the file is missing.
inline std::vector<NameRow> LoadNameList(const char* path) {
  std::ifstream in(path);
  std::vector<NameRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string f, g, fr, gr;
    std::getline(fields, f, '\t');
    std::getline(fields, g, '\t');
    std::getline(fields, fr, '\t');
    std::getline(fields, gr, '\t');
    rows.push_back({zuvikan::U16(f.c_str()), zuvikan::U16(g.c_str()), zuvikan::U16(fr.c_str()),
                    zuvikan::U16(gr.c_str())});
  }
  return rows;
}

}  // namespace bench_names
