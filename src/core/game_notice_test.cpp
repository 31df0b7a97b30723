/*
 * Walks one roster row through three states, clean, then with unmapped characters and a bad
 * reading, then failed, changing it in place so that each stage inherits the fields set before it.
 */
#include "core/game_notice.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(GameNoticeTest, NamesTheGeneralAndWarnsInRedOfWhatTheGameWouldGet) {
  RosterRow row;
  row.family = u"织田";
  row.given = u"信长";
  RosterExportRow view;
  view.kanji1 = u"織田";
  view.kanji2 = u"信長";
  view.reading1 = u"おだ";
  view.reading2 = u"のぶなが";
  view.biography = u"尾張之主";
  GameNoticeText notice = RosterGameNotice(u"名单 3/40", row, view);
  EXPECT_EQ(Utf16ToUtf8(notice.line), "名单 3/40 织田信长");
  EXPECT_TRUE(notice.warning.empty());

  view.kanji2 = u"信?";
  view.biography = u"沛國?人";
  row.not_kana2 = u"95";
  notice = RosterGameNotice(u"名单 3/40", row, view);
  EXPECT_EQ(Utf16ToUtf8(notice.warning), "有 ?：汉字2、汉字3；读音2“95”不是假名");

  // The ? marks and the bad reading are still set here, so the exact match shows that a failure
  // replaces them.
  view.state = RosterRowState::kFailed;
  view.note = u"没有日文输入法";
  EXPECT_EQ(Utf16ToUtf8(RosterGameNotice(u"名单 3/40", row, view).warning),
            "转换失败：没有日文输入法");
}

}  // namespace
}  // namespace zuvikan
