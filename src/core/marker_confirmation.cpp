// A text with the marker is typed on a second press.
#include "core/marker_confirmation.h"

#include "core/typing_plan.h"
#include "core/utf.h"

namespace zuvikan {

const char kMarkerHeldBackTrace[] = "Handle hot key LEAVE...(marker, press again)";

bool MarkerConfirmation::MayType(int slot, const std::string& shift_jis, uint64_t now_ms) {
  // In Shift-JIS "?" is one byte and never the trail byte of a character (those start at 40).
  if (shift_jis.find('?') == std::string::npos) {
    slot_ = 0;
    return true;
  }
  if (slot_ == slot && text_ == shift_jis && now_ms - warned_at_ <= kMarkerConfirmMs) {
    slot_ = 0;
    return true;
  }
  slot_ = slot;
  text_ = shift_jis;
  warned_at_ = now_ms;
  return false;
}

std::u16string MarkerHeldBackNotice(int slot) {
  return U16("“") + SlotBoxLabel(slot) +
         U16("”里有 ?（没有日文写法的字），所以这次没有输入。请回到 Zuvikan 把它换成别的字；"
             "如果就是要输入 ?，请在 ") +
         Utf8ToUtf16(std::to_string(kMarkerConfirmMs / 1000)) + U16(" 秒内再按一次这个热键。");
}

}  // namespace zuvikan
