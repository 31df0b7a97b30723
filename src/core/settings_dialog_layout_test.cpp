// The settings window's layout table: every control there, inside the window and apart from the
// others, and the notice's lines as its text wraps.
#include "core/settings_dialog_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "core/settings_checks.h"

namespace zuvikan {
namespace {

// The height a control takes on the window: a drop-down list shows one line until it drops,
// and a hot key row's mark its two lines of ink, the rest of it under the next row's mark.
int ShownHeight(const SettingsControlSpec& c) {
  if (c.kind == SettingsControlKind::kDropList) return 22;
  if (c.id >= kSettingsHotKeyMark && c.id < kSettingsHotKeyMark + kSettingsSlotCount) return 28;
  return c.height;
}

bool Overlap(const SettingsControlSpec& a, const SettingsControlSpec& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + ShownHeight(b) &&
         b.top < a.top + ShownHeight(a);
}

TEST(SettingsDialogLayoutTest, EveryControlOnceInsideTheWindowAndApartFromTheOthers) {
  const std::vector<SettingsControlSpec> layout = SettingsDialogLayout();
  std::set<int> ids;
  for (const SettingsControlSpec& c : layout) {
    SCOPED_TRACE(c.id);
    EXPECT_NE(c.kind, SettingsControlKind::kSlotRows);
    EXPECT_NE(c.kind, SettingsControlKind::kPairSection);
    ASSERT_NE(c.text, nullptr);
    EXPECT_GE(c.left, 0);
    EXPECT_GE(c.top, 0);
    EXPECT_LE(c.left + c.width, kSettingsClientWidth);
    EXPECT_LE(c.top + ShownHeight(c), kSettingsClientHeight);
    if (c.id >= 0) {
      EXPECT_TRUE(ids.insert(c.id).second) << "twice";
    }
  }
  // Each control the window and its tests name by id.
  std::set<int> wanted = {1, 2};  // save, cancel
  for (int row = 0; row < kSettingsSlotCount; ++row) {
    wanted.insert({kSettingsHotKey + row, kSettingsNoKey + row, kSettingsHotKeyMark + row});
  }
  for (int id = kSettingsSwitchName; id < kSettingsNotice; ++id) wanted.insert(id);
  EXPECT_EQ(ids, wanted);
  for (size_t i = 0; i < layout.size(); ++i) {
    for (size_t j = i + 1; j < layout.size(); ++j) {
      if (layout[i].kind == SettingsControlKind::kGroup ||
          layout[j].kind == SettingsControlKind::kGroup) {
        continue;
      }
      EXPECT_FALSE(Overlap(layout[i], layout[j]))
          << "controls " << i << " (id " << layout[i].id << ") and " << j << " (id " << layout[j].id
          << ")";
    }
  }
  // The hot key rows: each its slot's label, the roster's two after the switch name's row.
  EXPECT_EQ(std::u16string(layout[1].text), SlotLabel(1));
  EXPECT_EQ(layout[2].id, kSettingsHotKey);
  EXPECT_EQ(layout[1 + 4 * 7 + 1].id, kSettingsHotKey + 7);
}

TEST(SettingsDialogLayoutTest, NoticeLinesAsItsTextWraps) {
  // As wide as the window leaves for the notice, a Chinese character 12 wide, a Latin one 6.
  const size_t band = static_cast<size_t>(SettingsNoticeSpec(1).width);
  const std::u16string wide_line(band / 12, u'行');
  const struct {
    const char* name;
    std::u16string notice;
    int lines;
  } cases[] = {
      {"one short line", u"第 3 行：'yes' is not a valid boolean value", 1},
      {"lines ended by CR LF", u"有 1 行没有读入\r\n第 3 行：\r\n（这里只能写 true 或 false。）",
       3},
      {"a line as wide as the band", wide_line, 1},
      {"one character more wraps", wide_line + u"行", 2},
      {"Latin letters half as wide", std::u16string(band / 6, u'a'), 1},
      {"at most ten lines", std::u16string(40, u'\n'), kSettingsNoticeMaxLines},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SettingsNoticeLines(c.notice), c.lines);
  }
  // The band holds the notice's label and moves the controls below it.
  for (int lines = 1; lines <= kSettingsNoticeMaxLines; ++lines) {
    const SettingsControlSpec label = SettingsNoticeSpec(lines);
    EXPECT_LT(label.top + label.height, SettingsNoticeBand(lines));
  }
  EXPECT_EQ(SettingsNoticeBand(0), 0);
}

}  // namespace
}  // namespace zuvikan
