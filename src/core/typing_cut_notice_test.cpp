// The notice on a cut-off text: which box, what was typed of how much, and why.
#include "core/typing_cut_notice.h"

#include <gtest/gtest.h>

#include "core/typing_plan.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(TypingCutNoticeTest, NamesTheBoxTheCountsAndTheCause) {
  const struct {
    int slot;
    TypingCut cut;
    TypingProgress progress;
    const char* notice;
  } cases[] = {
      {5,
       TypingCut::kTimeout,
       {2158, 10234, 1079, 5117, false, u"", u""},
       "“汉字3”没有输入完：游戏超过 5 秒没有响应，只输入了 10234 字节中的 2158 字节（5117 "
       "个字中的 1079 个）。其余的文字不会再输入，请在游戏里检查这个框，必要时重新输入。"},
      {1,
       TypingCut::kWindowGone,
       {2, 8, 1, 4, false, u"", u""},
       "“汉字1”没有输入完：游戏的输入框在输入中途关闭了，只输入了 8 字节中的 2 字节（4 "
       "个字中的 1 个）。其余的文字不会再输入，请在游戏里检查这个框，必要时重新输入。"},
      // Sent byte by byte, the wait ran out between 長's lead byte and its trail byte.
      {1,
       TypingCut::kTimeout,
       {7, 8, 3, 4, true, u"", u""},
       "“汉字1”没有输入完：游戏超过 5 秒没有响应，只输入了 8 字节中的 7 字节（4 "
       "个字中的 3 个，第 4 个字只输入了一半）。其余的文字不会再输入，请在游戏里检查这个框，"
       "必要时重新输入。"},
      // Where it stopped, a line break shown as such, and the character that may still come.
      {5,
       TypingCut::kTimeout,
       {12, 30, 6, 15, false, u"…天下\r\n布武", u"琅"},
       "“汉字3”没有输入完：游戏超过 5 秒没有响应，只输入了 30 字节中的 12 字节（15 "
       "个字中的 6 个），停在“…天下↵布武”之后；游戏恢复响应后，下一个字“琅”可能也会出现。其余的"
       "文字不会再输入，请在游戏里检查这个框，必要时重新输入。"},
      // A field that closed takes nothing more.
      {1,
       TypingCut::kWindowGone,
       {2, 6, 2, 6, false, u"ab", u"c"},
       "“汉字1”没有输入完：游戏的输入框在输入中途关闭了，只输入了 6 字节中的 2 字节（6 "
       "个字中的 2 "
       "个），停在“ab”之后。其余的文字不会再输入，请在游戏里检查这个框，必要时重新输入。"},
      // The player stopped it.
      {5,
       TypingCut::kStopped,
       {200, 600, 100, 300, false, u"三一", u"二"},
       "“汉字3”没有输入完：你按了热键，输入停在中途，只输入了 600 字节中的 200 字节（300 "
       "个字中的 100 个），停在“…三一”之后。其余的文字不会再输入，请在游戏里检查这个框，"
       "必要时重新输入。"},
      // Nothing at all arrived: the counts still say so.
      {4,
       TypingCut::kTimeout,
       {0, 3, 0, 3, false, u"", u""},
       "“注音2”没有输入完：游戏超过 5 秒没有响应，只输入了 3 字节中的 0 字节（3 "
       "个字中的 0 个）。其余的文字不会再输入，请在游戏里检查这个框，必要时重新输入。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notice);
    EXPECT_EQ(Utf16ToUtf8(TypingCutNotice(c.slot, c.cut, c.progress, 5)), c.notice);
  }
}

// The notice names a box as the window's label beside it does.
TEST(TypingCutNoticeTest, BoxNamesAreTheWindowsLabels) {
  const char* const kLabels[] = {"汉字1", "汉字2", "注音1", "注音2", "汉字3"};
  for (int slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Utf16ToUtf8(SlotBoxLabel(slot)), kLabels[slot - 1]);
  }
  EXPECT_EQ(SlotBoxLabel(6), u"");
  EXPECT_EQ(SlotBoxLabel(0), u"");
}

}  // namespace
}  // namespace zuvikan
