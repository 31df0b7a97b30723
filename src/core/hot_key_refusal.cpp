// The note added to the system's error when a hot key cannot be registered.
#include "core/hot_key_refusal.h"

#include "core/utf.h"

namespace zuvikan {

std::string SlotConfigKey(int slot) {
  return slot == kSwitchSlot ? "hotkey_switch" : "hotkey" + std::to_string(slot);
}

std::u16string RefusedHotKeyNote(const FormSettings& settings, int slot, bool taken) {
  std::string off;
  for (int later = slot; later <= kHotKeySlotCount; ++later) {
    if (settings.HotKey(later).VirtualKey == 0) continue;
    off += (off.empty() ? "" : "、") + SlotConfigKey(later);
  }
  const std::string line = SlotConfigKey(slot) + "=" + HotKeyText(settings.HotKey(slot));
  std::string note = "热键 " + line + (taken ? " 已被别的程序占用。" : " 注册失败。") +
                     "这次不能用的热键：" + off + "。";
  if (taken) note += "请在 ZuvikanConf.txt 里换一个组合，或关掉占用它的程序，再重新启动 Zuvikan。";
  return Utf8ToUtf16(note);
}

}  // namespace zuvikan
