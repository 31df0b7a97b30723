// Whether opening a roster must ask first.
#include "core/roster_open.h"

namespace zuvikan {

const char16_t kReplaceOwnTextQuestion[] =
    u"输入框里有你自己输入的文字，打开名单后会被名单里的武将换掉。\r\n要打开名单吗？";

bool BoxesHoldOwnText(const RosterRow& boxes, const RosterRow& initial, const RosterRow* loaded) {
  const auto own = [&](const std::u16string RosterRow::*box) {
    const std::u16string& text = boxes.*box;
    // Each box is compared with its own field only. Text equal to either the first text or the
    // loaded row can be replaced without asking, and so can a cleared box.
    return !text.empty() && text != initial.*box && (loaded == nullptr || text != loaded->*box);
  };
  return own(&RosterRow::family) || own(&RosterRow::given) || own(&RosterRow::biography);
}

}  // namespace zuvikan
