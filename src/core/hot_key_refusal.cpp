// The note added to the system's error when a hot key cannot be registered.
#include "core/hot_key_refusal.h"

#include "core/config_writer.h"
#include "core/utf.h"

namespace zuvikan {

std::string SlotConfigKey(int slot) {
  return slot == kSwitchSlot ? "hotkey_switch" : "hotkey" + std::to_string(slot);
}

namespace {

// The first slot before `before` set to `key`'s combination, or 0 (also for a key that is off).
int EarlierSlotAlike(const FormSettings& settings, const TMyHotKey& key, int before) {
  if (key.VirtualKey == 0) return 0;
  for (int earlier = 1; earlier < before; ++earlier) {
    if (SameHotKey(settings.HotKey(earlier), key)) return earlier;
  }
  return 0;
}

}  // namespace

std::u16string RefusedHotKeyNote(const FormSettings& settings, int slot, bool taken) {
  std::string off;
  for (int later = slot; later <= kHotKeySlotCount; ++later) {
    if (settings.HotKey(later).VirtualKey == 0) continue;
    off += (off.empty() ? "" : "、") + SlotConfigKey(later);
  }
  const std::string line = SlotConfigKey(slot) + "=" + HotKeyText(settings.HotKey(slot));
  const std::string left_off = "这次不能用的热键：" + off + "。";
  // The earlier slot was registered before this one (registration stops at the first
  // refusal): the tool itself holds the combination, whatever the system's error says.
  if (const int alike = EarlierSlotAlike(settings, settings.HotKey(slot), slot)) {
    return Utf8ToUtf16("热键 " + line + " 和 " + SlotConfigKey(alike) + " 的组合相同。" + left_off +
                       "请在 ZuvikanConf.txt 里给其中一个换一个组合，再重新启动 Zuvikan。");
  }
  std::string note = "热键 " + line + (taken ? " 已被别的程序占用。" : " 注册失败。") + left_off;
  if (taken) note += "请在 ZuvikanConf.txt 里换一个组合，或关掉占用它的程序，再重新启动 Zuvikan。";
  return Utf8ToUtf16(note);
}

std::u16string RefusedRosterKeyNote(const FormSettings& settings, bool next, bool taken,
                                    const std::u16string& system_message) {
  const TMyHotKey& key = next ? settings.FRosterNext : settings.FRosterPrev;
  const std::string name = next ? "roster_next" : "roster_prev";
  // The slots are registered at start-up, roster_next before roster_prev.
  std::string alike;
  if (const int slot = EarlierSlotAlike(settings, key, kHotKeySlotCount + 1)) {
    alike = SlotConfigKey(slot);
  } else if (!next && SameHotKey(settings.FRosterNext, key)) {
    alike = "roster_next";
  }
  if (!taken || alike.empty())
    return u"名单热键 " + Utf8ToUtf16(name) + u" 无法注册：" + system_message;
  return Utf8ToUtf16("名单热键 " + name + "=" + HotKeyText(key) + " 和 " + alike +
                     " 的组合相同，无法注册。请在 ZuvikanConf.txt 里给其中一个换一个组合，"
                     "再重新打开名单。");
}

}  // namespace zuvikan
