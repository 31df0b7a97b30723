// The notice on a text cut off in the middle.
#include "core/typing_cut_notice.h"

#include "core/typing_plan.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

// A piece of the text as the notice quotes it: a line break shows as "↵".
std::string Shown(const std::u16string& piece) {
  std::u16string shown;
  for (char16_t unit : piece) {
    if (unit == u'\n') continue;
    shown += unit == u'\r' ? u'↵' : unit;
  }
  return Utf16ToUtf8(shown);
}

}  // namespace

std::u16string TypingCutNotice(int slot, TypingCut cut, const TypingProgress& progress,
                               unsigned wait_seconds) {
  const std::string cause = cut == TypingCut::kTimeout
                                ? "游戏超过 " + std::to_string(wait_seconds) + " 秒没有响应"
                            : cut == TypingCut::kWindowGone ? "游戏的输入框在输入中途关闭了"
                                                            : "你按了热键，输入停在中途";
  const std::string half =
      progress.half_character
          ? "，第 " + std::to_string(progress.typed_characters + 1) + " 个字只输入了一半"
          : "";
  std::string where;
  if (!progress.typed_tail.empty()) {
    const bool cut_short = progress.typed_characters > progress.typed_tail.size();
    where = "，停在“" + std::string(cut_short ? "…" : "") + Shown(progress.typed_tail) + "”之后";
  }
  // A game that stalled takes the message it was sent once it wakes: the count cannot say
  // whether it will.
  const std::string late =
      cut == TypingCut::kTimeout && !progress.next_character.empty()
          ? "；游戏恢复响应后，下一个字“" + Shown(progress.next_character) + "”可能也会出现"
          : "";
  const std::string text = "“" + Utf16ToUtf8(SlotBoxLabel(slot)) + "”没有输入完：" + cause +
                           "，只输入了 " + std::to_string(progress.total_bytes) + " 字节中的 " +
                           std::to_string(progress.typed_bytes) + " 字节（" +
                           std::to_string(progress.total_characters) + " 个字中的 " +
                           std::to_string(progress.typed_characters) + " 个" + half + "）" + where +
                           late + "。其余的文字不会再输入，请在游戏里检查这个框，必要时重新输入。";
  return Utf8ToUtf16(text);
}

}  // namespace zuvikan
