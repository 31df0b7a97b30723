// The form of WM_CHAR a text goes in, by the configuration key and the target.
#include "core/typing_form.h"

namespace zuvikan {

TypingForm ChooseTypingForm(TypingMessages key, bool under_wine, bool unicode_target) {
  switch (key) {
    case TypingMessages::kBytes:
      return TypingForm::kShiftJisBytes;
    case TypingMessages::kUnicode:
      return TypingForm::kUtf16Units;
    case TypingMessages::kAuto:
      break;
  }
  return unicode_target || under_wine ? TypingForm::kUtf16Units : TypingForm::kShiftJisBytes;
}

}  // namespace zuvikan
