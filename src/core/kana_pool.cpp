// Random katakana readings.
#include "core/kana_pool.h"

#include <chrono>
#include <random>

#include "core/kana.h"

namespace zuvikan {
namespace {

std::u16string g_pool;
std::mt19937_64 g_random;

// A draw over the half-open range [low, high).
int64_t Draw(int64_t low, int64_t high) {
  if (high <= low) return low;
  return std::uniform_int_distribution<int64_t>(low, high - 1)(g_random);
}

}  // namespace

const std::u16string& KanaPool() { return g_pool; }

void InitKanaPool(uint64_t seed) {
  g_random.seed(seed);
  g_pool.clear();
  for (char16_t c = kFirstKatakana; c <= kSmallKatakanaKe; ++c) g_pool += c;
}

void InitKanaPool() {
  InitKanaPool(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void ClearKanaPool() { g_pool.clear(); }

std::u16string MakeRandomReading(const std::u16string& text) {
  if (g_pool.empty()) InitKanaPool();
  const int64_t n = static_cast<int64_t>(text.size());
  int64_t count = Draw(n - 1, 2 * n);
  if (count == 0) count = 1;
  std::u16string reading;
  const int64_t pool_length = static_cast<int64_t>(g_pool.size());
  for (int64_t i = 0; i < count; ++i) {
    reading += g_pool[static_cast<size_t>(Draw(1, pool_length) - 1)];
  }
  return reading;
}

}  // namespace zuvikan
