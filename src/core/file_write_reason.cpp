// Why a file the tool writes (settings, progress, export) was not written, as the player reads it.
#include "core/file_write_reason.h"

namespace zuvikan {

std::u16string FileWriteReason(bool read_only, const std::u16string& system_text) {
  if (read_only) {
    return u"文件是只读的。要让本工具写它，请在资源管理器里右键点这个文件，选“属性”，"
           u"去掉“只读”前的勾，按“确定”后再试一次。";
  }
  std::u16string text = system_text;
  while (!text.empty() &&
         (text.back() <= u' ' || text.back() == u'.' || text.back() == u'\u3002')) {
    text.pop_back();
  }
  return text + u"。";
}

}  // namespace zuvikan
