// The settings window's layout table.
#include "core/settings_dialog_layout.h"

#include <algorithm>
#include <initializer_list>

#include "core/settings_checks.h"

namespace zuvikan {

namespace {

using K = SettingsControlKind;

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kNoticeLeft = 12;
constexpr int kNoticeWidth = kSettingsClientWidth - 2 * kNoticeLeft;
constexpr int kLineHeight = 14;

// One hot key row at its top 0: the label, the control, its "无" button, and the spelling or
// refusal beside it, two lines high (a reason such as 和“汉字3（列传）”的组合相同 is longer
// than the space beside).
const SettingsControlSpec kSettingsSlotRow[] = {
    {K::kLabel, -1, 22, 3, 86, 18, nullptr},
    {K::kHotKey, kSettingsHotKey, 110, 0, 140, 22, u""},
    {K::kButton, kSettingsNoKey, 254, 0, 36, 22, u"无"},
    {K::kLabel, kSettingsHotKeyMark, 296, 3, 132, 32, u""},
};

// A pair list at its top left 0, 0, ids from its list's on in the order SettingsControlId gives
// both sections: its two boxes under their captions (text left null), its buttons and its mark.
const SettingsControlSpec kSettingsPairSection[] = {
    {K::kReportList, 0, 0, 0, 300, 96, u""},    {K::kLabel, -1, 0, 104, 34, 18, nullptr},
    {K::kEdit, 1, 36, 101, 90, 22, u""},        {K::kLabel, -1, 132, 104, 34, 18, nullptr},
    {K::kEdit, 2, 168, 101, 132, 22, u""},      {K::kButton, 3, 36, 129, 90, 24, u"添加/修改"},
    {K::kButton, 4, 132, 129, 80, 24, u"删除"}, {K::kLabel, 5, 0, 158, 300, 18, u""},
};
static_assert(kSettingsReadingKanji == kSettingsReadings + 1 &&
                  kSettingsReadingKana == kSettingsReadings + 2 &&
                  kSettingsReadingAdd == kSettingsReadings + 3 &&
                  kSettingsReadingRemove == kSettingsReadings + 4 &&
                  kSettingsReadingMark == kSettingsReadings + 5,
              "the readings' ids follow their list's as kSettingsPairSection has them");
static_assert(kSettingsWordFrom == kSettingsWords + 1 && kSettingsWordTo == kSettingsWords + 2 &&
                  kSettingsWordAdd == kSettingsWords + 3 &&
                  kSettingsWordRemove == kSettingsWords + 4 &&
                  kSettingsWordMark == kSettingsWords + 5,
              "the words' ids follow their list's as kSettingsPairSection has them");

// The switch key's name sits under its slot, the roster's two keys after it.
int SlotRowTop(int slot) { return 30 + (slot - 1 + (slot > kSwitchRow ? 1 : 0)) * 28; }

const SettingsControlSpec kSettingsControls[] = {
    {K::kGroup, -1, 12, 8, 420, 282, u"热键：点一下框，再按下组合键"},
    {K::kSlotRows, -1, 0, 0, 0, 0, nullptr},
    {K::kLabel, -1, 22, 201, 86, 18, u"按钮上的名称"},
    {K::kEdit, kSettingsSwitchName, 110, 198, 180, 22, u""},
    {K::kLabel, kSettingsSwitchNameMark, 296, 201, 132, 18, u""},

    {K::kGroup, -1, 12, 298, 420, 84, u"注音"},
    {K::kFirstRadio, kSettingsHira, 22, 318, 80, 20, u"平假名"},
    {K::kRadio, kSettingsKata, 110, 318, 80, 20, u"片假名"},
    {K::kCheckBox, kSettingsRandom, 200, 318, 200, 20, u"随机注音"},
    {K::kLabel, -1, 22, 349, 86, 18, u"注音来源"},
    {K::kDropList, kSettingsReadingSource, 110, 345, 310, 200, u""},

    // Conversion options, each with a line saying what it does.
    {K::kGroup, -1, 12, 390, 420, 192, u"转换"},
    {K::kCheckBox, kSettingsVariantRescue, 22, 408, 400, 20,
     u"没有日文写法的字（红色的 ?）换成这个字的日文写法"},
    {K::kLabel, -1, 40, 428, 390, 18,
     u"换过的字显示成蓝色，鼠标停在结果框上可以看到换了哪些字，请核对。"},
    {K::kCheckBox, kSettingsJapaneseForms, 22, 450, 400, 20, u"繁体字写成日本现代的写法"},
    {K::kLabel, -1, 40, 470, 390, 18, u"例如 國→国、學→学、會→会。"},
    {K::kCheckBox, kSettingsNameForms, 22, 492, 400, 20, u"姓名两栏按日本的人名辞典选字"},
    {K::kLabel, -1, 40, 512, 390, 18, u"例如 里见→里見、冢原→塚原；辞典里没有的名字照常转换。"},
    {K::kLabel, -1, 22, 537, 86, 18, u"字符范围"},
    {K::kDropList, kSettingsCharset, 110, 534, 150, 100, u""},
    {K::kLabel, -1, 40, 560, 390, 18, u"游戏把某些字显示成空白或乱码时选 jis0208。"},

    {K::kGroup, -1, 444, 8, 320, 152, u"游戏：切换键要找的窗口"},
    {K::kLabel, -1, 454, 30, 80, 18, u"程序文件名"},
    {K::kEdit, kSettingsTargetExe, 538, 27, 216, 22, u""},
    {K::kLabel, -1, 454, 58, 80, 18, u"窗口类名"},
    {K::kEdit, kSettingsTargetClass, 538, 55, 216, 22, u""},
    {K::kLabel, -1, 454, 86, 80, 18, u"窗口标题"},
    {K::kEdit, kSettingsTargetTitle, 538, 83, 216, 22, u""},
    {K::kLabel, -1, 538, 108, 216, 18, u"标题留空：任何标题都行"},
    {K::kButton, kSettingsPickWindow, 538, 128, 216, 24, u"从正在运行的窗口中选择…"},

    {K::kGroup, -1, 444, 168, 320, 126, u"常用名字：每行一个"},
    {K::kMemo, kSettingsPresets, 454, 188, 300, 84, u""},
    {K::kLabel, kSettingsPresetsMark, 454, 274, 300, 18, u""},

    {K::kGroup, -1, 444, 302, 320, 202, u"自己的读音"},
    {K::kPairSection, kSettingsReadings, 454, 322, 0, 0, nullptr},

    // How the hot keys type into the game.
    {K::kGroup, -1, 444, 508, 320, 56, u"输入到游戏"},
    {K::kLabel, -1, 454, 529, 80, 18, u"发送方式"},
    {K::kDropList, kSettingsTypingMessages, 538, 525, 216, 100, u""},

    // Phrases and the player's words.
    {K::kGroup, -1, 776, 8, 320, 130, u"列传按词转换"},
    {K::kCheckBox, kSettingsPhrases, 786, 28, 300, 20, u"先按整个词选字，再按单个字"},
    {K::kLabel, -1, 804, 50, 282, 46,
     u"例如 皇后→皇后（不是 皇後）、于禁→于禁（不是 於禁）；列传里的姓名写成和姓名两栏一样。"},
    {K::kLabel, -1, 804, 96, 282, 32, u"按词选过的字，鼠标停在列传的结果框上可以看到。"},
    {K::kGroup, -1, 776, 146, 320, 202, u"自己的词：姓名和列传里一律这样写"},
    {K::kPairSection, kSettingsWords, 786, 166, 0, 0, nullptr},

    {K::kDefaultButton, kIdOk, 916, 570, 84, 26, u"保存"},
    {K::kButton, kIdCancel, 1012, 570, 84, 26, u"取消"},
};

}  // namespace

SettingsPairColumns PairColumnsOf(int list) {
  if (list == kSettingsWords) return {u"字词", u"写成"};
  return {u"名字", u"假名"};
}

std::vector<SettingsControlSpec> SettingsDialogLayout() {
  std::vector<SettingsControlSpec> layout;
  // A group's controls moved by (dx, dy), the ids they have raised by `ids`, each null text
  // the next of `texts`.
  auto place = [&layout](const auto& group, int dx, int dy, int ids,
                         std::initializer_list<const char16_t*> texts) {
    auto text = texts.begin();
    for (SettingsControlSpec control : group) {
      control.left += dx;
      control.top += dy;
      if (control.id >= 0) control.id += ids;
      if (control.text == nullptr) control.text = *text++;
      layout.push_back(control);
    }
  };
  for (const SettingsControlSpec& spec : kSettingsControls) {
    if (spec.kind == K::kSlotRows) {
      for (int slot = 1; slot <= kSettingsSlotCount; ++slot) {
        place(kSettingsSlotRow, 0, SlotRowTop(slot), slot - 1, {SlotLabel(slot)});
      }
    } else if (spec.kind == K::kPairSection) {
      const SettingsPairColumns columns = PairColumnsOf(spec.id);
      place(kSettingsPairSection, spec.left, spec.top, spec.id, {columns.left, columns.right});
    } else {
      layout.push_back(spec);
    }
  }
  return layout;
}

int SettingsNoticeLines(const std::u16string& notice) {
  int lines = 0, width = 0;
  for (size_t i = 0; i <= notice.size(); ++i) {
    if (i == notice.size() || notice[i] == u'\n') {
      ++lines;
      width = 0;
      continue;
    }
    if (notice[i] == u'\r') continue;
    const int advance = notice[i] < 0x80 ? 6 : 12;
    if (width + advance > kNoticeWidth) {
      ++lines;
      width = 0;
    }
    width += advance;
  }
  return std::min(lines, kSettingsNoticeMaxLines);
}

SettingsControlSpec SettingsNoticeSpec(int lines) {
  return {K::kLabel, kSettingsNotice, kNoticeLeft, 8, kNoticeWidth, 18 + (lines - 1) * kLineHeight,
          u""};
}

int SettingsNoticeBand(int lines) {
  return lines <= 0 ? 0 : 8 + 18 + (lines - 1) * kLineHeight + 4;
}

}  // namespace zuvikan
