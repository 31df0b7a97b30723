// Chinese hints beside the configuration reader's messages.
#include "core/config_error_hint.h"

#include "core/utf.h"

namespace zuvikan {

// Looks for fixed English words inside a reader's message and answers the matching Chinese hint in
// full-width parentheses, or an empty string when none match.
std::u16string ConfigErrorHint(const std::u16string& message) {
  // Each message by the words that only it holds.
  static const struct {
    const char* words;
    const char* hint;
  } kHints[] = {
      {"The hot key is not recognized: ",
       "热键的写法不对：修饰键和按键用 + 连接，例如 "
       "ctrl+alt+num1；能用的名称见配置文件开头的说明。"},
      {"is not a valid boolean value", "这里只能写 true 或 false。"},
      {"is not a valid integer value", "hotkey 后面要紧跟一个 1 到 6 的数字，例如 hotkey1=。"},
      {"Assertion failure (", "hotkey 后面的数字只能是 1 到 6。"},
      {"is not a valid reading source", "这里只能写 auto、ime 或 builtin。"},
      {"is not a valid charset", "这里只能写 cp932 或 jis0208。"},
      {"is not a valid typing_messages value", "这里只能写 auto、bytes 或 unicode。"},
      {"is not a valid reading",
       "写法是 reading=名字:假名，假名只能用平假名、片假名和“ー”（ゔ 请写成 ヴ）。"},
  };
  // The first match wins, so order counts: "is not a valid reading source" also contains "is not a
  // valid reading" and must stand before it.
  for (const auto& known : kHints) {
    if (message.find(Utf8ToUtf16(known.words)) != std::u16string::npos) {
      return u"（" + Utf8ToUtf16(known.hint) + u"）";
    }
  }
  return {};
}

}  // namespace zuvikan
