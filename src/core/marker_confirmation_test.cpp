#include "core/marker_confirmation.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(MarkerConfirmationTest, AMarkedTextIsTypedOnTheSecondPressOfItsKeySoonAfter) {
  const std::string marked = "\x89\xBA?\x90\x6C";  // 下?人
  const struct {
    const char* what;
    int slot;
    std::string text;
    uint64_t at;
    bool types;
  } presses[] = {
      {"a clean text at once", 5, "\x89\xBA\x90\x6C", 0, true},
      {"a long vowel mark (81 5B) holds no marker", 3, "\x81\x5B", 10, true},
      {"the marker held back", 5, marked, 100, false},
      {"pressed again soon after", 5, marked, 100 + kMarkerConfirmMs, true},
      {"after typing, the next press warns again", 5, marked, 6000, false},
      {"another slot's press is no second press", 1, marked, 6100, false},
      {"nor is a changed text", 1, "?", 6200, false},
      {"nor one too late", 1, "?", 6200 + kMarkerConfirmMs + 1, false},
      {"a clean text in between forgets the warning", 2, "\x82\xA0", 11300, true},
      {"so the marked one warns again", 1, "?", 11400, false},
      {"and then types", 1, "?", 11500, true},
  };
  MarkerConfirmation confirmation;
  for (const auto& press : presses) {
    EXPECT_EQ(confirmation.MayType(press.slot, press.text, press.at), press.types) << press.what;
  }
}

TEST(MarkerConfirmationTest, TheNoticeNamesTheBoxAndTheSecondPress) {
  EXPECT_EQ(Utf16ToUtf8(MarkerHeldBackNotice(5)),
            "“汉字3”里有 ?（没有日文写法的字），所以这次没有输入。请回到 Zuvikan "
            "把它换成别的字；如果就是要输入 ?，请在 5 秒内再按一次这个热键。");
}

}  // namespace
}  // namespace zuvikan
