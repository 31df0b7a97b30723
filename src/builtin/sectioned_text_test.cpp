// Sectioned text: look-ups by key in place, as the build's index and the run-time one make them.
#include "builtin/sectioned_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuvikan {
namespace {

using Lines = std::vector<std::string_view>;

// Keys out of order, one key on lines apart, comments, a line without a field, CRLF, and
// text before the first section.
const char kText[] =
    "stray\tline\n"
    "=names\n"
    "# comment\tnot a key\n"
    "b\t2\n"
    "a\t1\r\n"
    "\n"
    "no field\n"
    "b\t3\n"
    "=kanji\n"
    "\xe5\xb1\xb1\tmountain\n"
    "\xf0\xa0\x80\x8b\tnon-BMP\n"
    "=empty\n";

TEST(SectionedTextTest, FindsAKeysLinesInTextOrder) {
  const SectionedText text{std::string(kText)};
  EXPECT_EQ(text.Find("names", "b"), (Lines{"b\t2", "b\t3"}));
  EXPECT_EQ(text.Find("names", "a"), (Lines{"a\t1"})) << "CR dropped";
  EXPECT_EQ(text.Find("names", "stray"), Lines{}) << "before any section";
  EXPECT_EQ(text.Find("names", "# comment"), Lines{});
  EXPECT_EQ(text.Find("names", "no field"), Lines{});
  EXPECT_EQ(text.Find("names", ""), Lines{});
  EXPECT_EQ(text.Find("kanji", "b"), Lines{}) << "another section's key";
  EXPECT_EQ(text.Find("missing", "a"), Lines{});
  EXPECT_EQ(text.Find("empty", "a"), Lines{});
}

TEST(SectionedTextTest, LinesAreTheWholeSection) {
  const SectionedText text{std::string(kText)};
  EXPECT_EQ(text.Lines("names"),
            (Lines{"# comment\tnot a key", "b\t2", "a\t1", "", "no field", "b\t3"}));
  EXPECT_EQ(text.Lines("empty"), Lines{});
  EXPECT_EQ(text.Lines("missing"), Lines{});
}

TEST(SectionedTextTest, LongestKeyCountsUtf16Units) {
  const SectionedText text{std::string(kText)};
  EXPECT_EQ(text.LongestKey("names"), 1u);
  EXPECT_EQ(text.LongestKey("kanji"), 2u) << "a character beyond the BMP is two units";
  EXPECT_EQ(text.LongestKey("missing"), 0u);
}

TEST(SectionedTextTest, ABuiltIndexIsUsedAsItIs) {
  // What tools/embed_sections.py writes for "=s\nb\tx\na\ty\n".
  static const char data[] = "=s\nb\tx\na\ty\n";
  static const uint32_t keyed[] = {7, 3};
  static const TextSection sections[] = {{"s", 3, 11, keyed, 2, 1}};
  const SectionedText built(std::string_view(data, sizeof(data) - 1), sections, 1);
  EXPECT_EQ(built.Find("s", "a"), (Lines{"a\ty"}));
  EXPECT_EQ(built.Find("s", "b"), (Lines{"b\tx"}));
  const SectionedText indexed{std::string(data)};
  ASSERT_EQ(indexed.sections().size(), 1u);
  EXPECT_EQ(std::vector<uint32_t>(indexed.sections()[0].keyed, indexed.sections()[0].keyed + 2),
            std::vector<uint32_t>(keyed, keyed + 2));
  EXPECT_EQ(indexed.sections()[0].begin, 3u);
  EXPECT_EQ(indexed.sections()[0].end, 11u);
}

}  // namespace
}  // namespace zuvikan
