// Random katakana readings: the pool, the count range and the drawn characters.
#include "core/kana_pool.h"

#include <gtest/gtest.h>

#include <set>

namespace zuvikan {
namespace {

constexpr int kDraws = 4000;

TEST(KanaPoolTest, HoldsTheEightySixKatakanaInOrderAndRebuildsTheSame) {
  ClearKanaPool();
  EXPECT_TRUE(KanaPool().empty());
  InitKanaPool(1);
  const std::u16string first = KanaPool();
  ASSERT_EQ(first.size(), 86u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], 0x30A1 + i) << i;
  InitKanaPool();
  EXPECT_EQ(KanaPool(), first);
}

// Each length class must reach both ends of its range and never leave it: a half-open range
// taken as closed, or the lower bound dropped, shows up here.
TEST(MakeRandomReadingTest, CountStaysInRangeAndReachesBothEnds) {
  InitKanaPool(42);
  const struct {
    size_t length, shortest, longest;
  } cases[] = {
      {0, 0, 0},  // the count drawn is -1: nothing is appended
      {1, 1, 1},  // a drawn 0 becomes 1
      {2, 1, 3}, {3, 2, 5}, {7, 6, 13},
  };
  for (const auto& c : cases) {
    std::set<size_t> seen;
    for (int i = 0; i < kDraws; ++i) {
      const size_t n = MakeRandomReading(std::u16string(c.length, u'\x4E00')).size();
      ASSERT_GE(n, c.shortest) << "length " << c.length;
      ASSERT_LE(n, c.longest) << "length " << c.length;
      seen.insert(n);
    }
    EXPECT_EQ(*seen.begin(), c.shortest) << "length " << c.length;
    EXPECT_EQ(*seen.rbegin(), c.longest) << "length " << c.length;
  }
}

TEST(MakeRandomReadingTest, DrawsFromAllButTheLastPoolCharacter) {
  InitKanaPool(7);
  std::set<char16_t> seen;
  for (int i = 0; i < kDraws; ++i) {
    for (char16_t c : MakeRandomReading(u"ABCDEF")) seen.insert(c);
  }
  EXPECT_EQ(seen.size(), 85u);
  EXPECT_EQ(*seen.begin(), 0x30A1);   // small a, pool position 1
  EXPECT_EQ(*seen.rbegin(), 0x30F5);  // small ka; small ke (U+30F6) is never drawn
}

TEST(MakeRandomReadingTest, SameSeedSameReadings) {
  InitKanaPool(99);
  const std::u16string a = MakeRandomReading(u"ABCDEFGH") + MakeRandomReading(u"XY");
  InitKanaPool(99);
  const std::u16string b = MakeRandomReading(u"ABCDEFGH") + MakeRandomReading(u"XY");
  EXPECT_EQ(a, b);
}

// The window's show handler may stop before it builds the pool; a random reading must still
// work then.
TEST(MakeRandomReadingTest, EmptyPoolIsBuiltOnFirstUse) {
  ClearKanaPool();
  const std::u16string reading = MakeRandomReading(u"A");
  ASSERT_EQ(reading.size(), 1u);
  EXPECT_GE(reading[0], 0x30A1);
  EXPECT_LE(reading[0], 0x30F5);
  EXPECT_EQ(KanaPool().size(), 86u);
}

}  // namespace
}  // namespace zuvikan
