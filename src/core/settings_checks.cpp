// The settings window's checks that need no system: its hot key slots, its preset lines, the
// settings it starts from.
#include "core/settings_checks.h"

#include "core/config_bytes_reader.h"
#include "core/config_writer.h"
#include "core/errors.h"
#include "core/utf.h"

namespace zuvikan {

// Prepares and checks the values behind a settings window. Slots are numbered from 1, and
// RowHotKey() maps each number to its key field, so it must stay in step with the labels in
// SlotLabel(). Preset names become box text through PresetLines() and come back through
// PresetNamesFromBox(), which parses only edited text. StartSettingsWindow() chooses the settings
// to open with and the messages to show beside them.
TMyHotKey& RowHotKey(FormSettings& settings, int row) {
  if (row == kSwitchRow + 1) return settings.FRosterNext;
  if (row == kSwitchRow + 2) return settings.FRosterPrev;
  return settings.HotKey(row);
}

// The cast only lets both overloads share one mapping; the caller still gets a const reference.
const TMyHotKey& RowHotKey(const FormSettings& settings, int row) {
  return RowHotKey(const_cast<FormSettings&>(settings), row);
}

const char16_t* SlotLabel(int slot) {
  static const char16_t* const kLabels[] = {u"汉字1（姓）", u"汉字2（名）",   u"注音1",
                                            u"注音2",       u"汉字3（列传）", u"切换游戏",
                                            u"名单下一个",  u"名单上一个"};
  return slot >= 1 && slot <= kSettingsSlotCount ? kLabels[slot - 1] : u"";
}

std::vector<SlotProblem> CheckHotKeySlots(const FormSettings& settings) {
  std::vector<SlotProblem> problems;
  for (int slot = 1; slot <= kSettingsSlotCount; ++slot) {
    const TMyHotKey& key = RowHotKey(settings, slot);
    std::string text;
    if (!HotKeyConfigText(key, text)) {
      problems.push_back({slot, u"这个按键写不进配置文件，请换一个键"});
      continue;
    }
    // Keys with VirtualKey 0 are not compared, so several slots may hold one.
    if (key.VirtualKey == 0) continue;
    bool alike = false;
    // Both slots of a pair are reported: if 2 and 4 match, 2 names 4 and 4 names 2. Stopping at
    // the first match keeps it to one problem per slot.
    for (int other = 1; other <= kSettingsSlotCount && !alike; ++other) {
      if (other != slot && SameHotKey(key, RowHotKey(settings, other))) {
        problems.push_back({slot, u"和“" + std::u16string(SlotLabel(other)) + u"”的组合相同"});
        alike = true;
      }
    }
  }
  return problems;
}

bool PresetNamesFromLines(const std::u16string& text, std::vector<std::u16string>& names,
                          std::u16string& bad_line) {
  names.clear();
  size_t start = 0;
  // A "\r\n" is cut at both characters, and the empty line between them is dropped below. After
  // the last line start becomes size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t stop = text.find_first_of(u"\r\n", start);
    if (stop == std::u16string::npos) stop = text.size();
    std::u16string line = text.substr(start, stop - start);
    const size_t first = line.find_first_not_of(u" \t\u3000");
    const size_t last = line.find_last_not_of(u" \t\u3000");
    line = first == std::u16string::npos ? std::u16string() : line.substr(first, last - first + 1);
    // On failure names already holds the lines before this one, so callers must go by the result.
    if (line.find(u';') != std::u16string::npos) {
      bad_line = line;
      return false;
    }
    if (!line.empty()) names.push_back(line);
    start = stop + 1;
  }
  return true;
}

std::u16string PresetLines(const std::vector<std::u16string>& names) {
  std::u16string text;
  for (const auto& name : names) text += name + u"\r\n";
  return text;
}

// Unchanged text returns the shown names as they are, so a name the parser would trim or refuse,
// such as one with a ";", survives an untouched box.
bool PresetNamesFromBox(const std::u16string& text, const std::vector<std::u16string>& shown,
                        std::vector<std::u16string>& names, std::u16string& bad_line) {
  if (text == PresetLines(shown)) {
    names = shown;
    return true;
  }
  return PresetNamesFromLines(text, names, bad_line);
}

// An absent file gives default settings; an unreadable one gives those in use plus a refusal to
// save.
SettingsWindowStart StartSettingsWindow(const ConfigFileNow& file, const std::u16string& file_name,
                                        const FormSettings& in_use, const AnsiWidener& ansi) {
  SettingsWindowStart start;
  if (!file.present) return start;
  if (!file.read_error.empty()) {
    start.settings = in_use;
    start.save_refusal = u"配置文件读不出来，没有保存：" + file.read_error +
                         u"\r\n请等文件能读了，再重新打开设置窗口。";
    return start;
  }
  const std::vector<UnreadConfigLine> unread =
      ReadConfigFileLeniently(file.bytes, start.settings, ansi);
  if (unread.empty()) return start;
  start.notice = file_name + u" 有 " + Utf8ToUtf16(std::to_string(unread.size())) +
                 u" 行没有读入，下面显示的是不算这些行的设置；保存时这些行原样留在文件里，"
                 u"除非改了它们的那一项。";
  for (const UnreadConfigLine& line : unread) {
    start.notice += u"\r\n第 " + Utf8ToUtf16(std::to_string(line.number)) + u" 行：" + line.message;
  }
  return start;
}

}  // namespace zuvikan
