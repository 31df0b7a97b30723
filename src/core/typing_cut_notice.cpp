// The notice on a text cut off in the middle.
#include "core/typing_cut_notice.h"

#include "core/typing_plan.h"
#include "core/utf.h"

namespace zuvikan {

std::u16string TypingCutNotice(int slot, TypingCut cut, const TypingProgress& progress,
                               unsigned wait_seconds) {
  const std::string cause = cut == TypingCut::kTimeout
                                ? "游戏超过 " + std::to_string(wait_seconds) + " 秒没有响应"
                                : "游戏的输入框在输入中途关闭了";
  const std::string half =
      progress.half_character
          ? "，第 " + std::to_string(progress.typed_characters + 1) + " 个字只输入了一半"
          : "";
  const std::string text = "“" + Utf16ToUtf8(SlotBoxLabel(slot)) + "”没有输入完：" + cause +
                           "，只输入了 " + std::to_string(progress.total_bytes) + " 字节中的 " +
                           std::to_string(progress.typed_bytes) + " 字节（" +
                           std::to_string(progress.total_characters) + " 个字中的 " +
                           std::to_string(progress.typed_characters) + " 个" + half +
                           "）。其余的文字不会再输入，请在游戏里检查这个框，必要时重新输入。";
  return Utf8ToUtf16(text);
}

}  // namespace zuvikan
