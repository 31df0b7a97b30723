// On-readings joined with the small っ between kanji, and left as they are where words keep them.
#include "core/on_reading_join.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(JoinOnReadings, SmallTsuWhereWordsTakeIt) {
  const struct {
    const char* left;
    const char* right;
    const char* joined;
  } cases[] = {
      {"じつ", "きゅう", "じっきゅう"},  // 実休
      {"いち", "とう", "いっとう"},      // 一刀
      {"いち", "てつ", "いってつ"},      // 一鉄
      {"きち", "ほ", "きっぽ"},          // 吉甫: h turns to p
      {"ぼく", "こ", "ぼっこ"},          // 僕固
      {"ろく", "かく", "ろっかく"},      // 六角
      // Kept: a voiced or vowel start, く before anything but k, a one-kana reading.
      {"じつ", "げつ", "じつげつ"},
      {"いち", "おう", "いちおう"},
      {"こく", "ちゅう", "こくちゅう"},  // 国忠
      {"しゅく", "ほう", "しゅくほう"},  // 叔宝
      {"ち", "かく", "ちかく"},
      {"えき", "けん", "えきけん"},  // 益軒: き stays
      {"", "かく", "かく"},
      {"じつ", "", "じつ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(JoinOnReadings(U16(c.left), U16(c.right))), c.joined)
        << c.left << "+" << c.right;
  }
}

}  // namespace
}  // namespace zuvikan
