// The form of WM_CHAR per target: every combination of where the tool runs, what the target
// window reads and the configuration key.
#include "core/typing_form.h"

#include <gtest/gtest.h>

namespace zuvikan {
namespace {

TEST(TypingFormTest, TheKeyOverrulesAndAutoFollowsTheTarget) {
  constexpr TypingForm kBytes = TypingForm::kShiftJisBytes, kUnits = TypingForm::kUtf16Units;
  const struct {
    bool wine, unicode_target;
    TypingForm auto_form;
  } cases[] = {
      // An ANSI window on Windows takes the bytes; a Unicode one the units, anywhere; and an
      // ANSI one under Wine the units, which it narrows back into the bytes.
      {false, false, kBytes},
      {false, true, kUnits},
      {true, false, kUnits},
      {true, true, kUnits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wine " << c.wine << ", unicode " << c.unicode_target);
    EXPECT_EQ(ChooseTypingForm(TypingMessages::kAuto, c.wine, c.unicode_target), c.auto_form);
    EXPECT_EQ(ChooseTypingForm(TypingMessages::kBytes, c.wine, c.unicode_target), kBytes);
    EXPECT_EQ(ChooseTypingForm(TypingMessages::kUnicode, c.wine, c.unicode_target), kUnits);
  }
}

}  // namespace
}  // namespace zuvikan
