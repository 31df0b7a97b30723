// A small stand-in for Google Benchmark's interface where the library is not built (the
// Windows build): the same State loop and registration, a run that grows the iteration count
// until a run lasts long enough, and the per-iteration times handed back for the ratio.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

class State {
 public:
  explicit State(int64_t iterations) : iterations_(iterations) {}
  struct Iterator {
    int64_t left;
    bool operator!=(const Iterator& other) const { return left != other.left; }
    void operator++() { --left; }
    // A user-provided destructor keeps "for (auto _ : state)" free of unused-variable warnings.
    struct Value {
      ~Value() {}
    };
    Value operator*() const { return {}; }
  };
  Iterator begin() { return {iterations_}; }
  Iterator end() { return {0}; }
  int64_t iterations() const { return iterations_; }
  void SetLabel(const std::string& label) { label_ = label; }
  const std::string& label() const { return label_; }

 private:
  int64_t iterations_;
  std::string label_;
};

template <typename T>
inline void DoNotOptimize(T const& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

using Function = std::function<void(State&)>;

inline std::vector<std::pair<std::string, Function>>& Registry() {
  static std::vector<std::pair<std::string, Function>> registry;
  return registry;
}

inline void RegisterBenchmark(const std::string& name, Function function) {
  Registry().emplace_back(name, std::move(function));
}

// Runs every benchmark: one warm-up run, then iteration counts growing tenfold until a run takes
// at least half a second. Returns nanoseconds per iteration by name.
inline std::map<std::string, double> RunAll() {
  std::map<std::string, double> times;
  std::printf("%-40s %14s %12s\n", "Benchmark", "Time (ns)", "Iterations");
  for (auto& entry : Registry()) {
    State warm(1);
    entry.second(warm);
    for (int64_t n = 1;; n *= 10) {
      State state(n);
      const auto start = std::chrono::steady_clock::now();
      entry.second(state);
      const double ns =
          std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
              .count();
      if (ns >= 5e8 || n >= 100000000) {
        times[entry.first] = ns / static_cast<double>(n);
        std::printf("%-40s %14.0f %12lld %s\n", entry.first.c_str(), times[entry.first],
                    static_cast<long long>(n), state.label().c_str());
        break;
      }
    }
  }
  return times;
}

}  // namespace benchmark
