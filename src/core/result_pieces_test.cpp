// A long result in pieces: nothing lost or doubled where two pieces meet, no character or line
// break cut in two, and the share shown.
#include "core/result_pieces.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/utf.h"

namespace zuvikan {
namespace {

std::vector<std::u16string> AllPieces(const std::u16string& text) {
  ResultPieces pieces(text);
  std::vector<std::u16string> out;
  while (!pieces.Done()) out.push_back(pieces.Next());
  return out;
}

TEST(ResultPiecesTest, PiecesJoinToTheTextAndNeverCutACharacterOrLineBreak) {
  const size_t n = kResultPieceUnits;
  const std::u16string filler(n - 1, u'長');
  const struct {
    const char* what;
    std::u16string text;
    std::vector<size_t> sizes;
  } cases[] = {
      {"exact pieces", std::u16string(2 * n, u'織'), {n, n}},
      {"a short last piece", std::u16string(2 * n + 3, u'織'), {n, n, 3}},
      {"a surrogate pair across the cut", filler + u"\U00020BB7" + u"x", {n + 1, 1}},
      {"CR LF across the cut", filler + u"\r\n" + u"x", {n + 1, 1}},
      {"a lone LF at the cut is cut", filler + u"\n" + u"\nx", {n, 2}},
      {"one piece", u"織田", {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::u16string> pieces = AllPieces(c.text);
    std::u16string joined;
    std::vector<size_t> sizes;
    for (const auto& piece : pieces) {
      joined += piece;
      sizes.push_back(piece.size());
    }
    EXPECT_EQ(joined, c.text);
    EXPECT_EQ(sizes, c.sizes);
  }
}

TEST(ResultPiecesTest, SharesShownAndTheRestAtOnce) {
  ResultPieces pieces(std::u16string(4 * kResultPieceUnits, u'織'));
  EXPECT_EQ(pieces.Percent(), 0);
  pieces.Next();
  EXPECT_EQ(pieces.Percent(), 25);
  EXPECT_FALSE(pieces.Done());
  // A hot key that types the box wants all of it now.
  EXPECT_EQ(pieces.Next(true).size(), 3 * kResultPieceUnits);
  EXPECT_TRUE(pieces.Done());
  EXPECT_EQ(pieces.Percent(), 100);
  EXPECT_EQ(ResultPieces(u"").Percent(), 100);
}

TEST(ResultPiecesTest, OnlyATextBeyondAMomentGoesInPieces) {
  EXPECT_FALSE(ShowsInPieces(0));
  EXPECT_FALSE(ShowsInPieces(2 * kResultPieceUnits));
  EXPECT_TRUE(ShowsInPieces(2 * kResultPieceUnits + 1));
  EXPECT_EQ(ConvertingCaption(45, u"Zuvikan"), U16("正在转换… 45% - Zuvikan"));
}

}  // namespace
}  // namespace zuvikan
