// The Windows benchmarks' clock and figures: the performance counter, and min, median and max
// of repeated runs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace bench_timing {

inline LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

inline double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline double Ms(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  return 1000.0 * Seconds(from, to);
}

struct Figures {
  std::vector<double> values;
  double Median() const {
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  double Min() const { return *std::min_element(values.begin(), values.end()); }
  double Max() const { return *std::max_element(values.begin(), values.end()); }
};

}  // namespace bench_timing
