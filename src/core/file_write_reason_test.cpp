// The reason of a failed write: one full stop, and a read-only file named so with its remedy.
#include "core/file_write_reason.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace zuvikan {
namespace {

TEST(FileWriteReason, EndsInOneFullStop) {
  const struct {
    const char16_t* system_text;
    const char* reason;
  } cases[] = {
      {u"拒绝访问。", "拒绝访问。"},  // the Chinese system's own full stop is not doubled
      {u"拒绝访问。\r\n", "拒绝访问。"},      {u"磁盘空间不足", "磁盘空间不足。"},
      {u"Access denied.", "Access denied。"}, {u"", "。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(FileWriteReason(false, c.system_text)), c.reason);
  }
}

TEST(FileWriteReason, ReadOnlyFileSaysSoAndHowToClearIt) {
  const std::string reason = Utf16ToUtf8(FileWriteReason(true, u"拒绝访问。"));
  EXPECT_NE(reason.find("只读"), std::string::npos) << reason;
  EXPECT_NE(reason.find("属性"), std::string::npos) << reason;
  EXPECT_EQ(reason.find("拒绝访问"), std::string::npos) << reason;
  EXPECT_EQ(reason.find("。。"), std::string::npos) << reason;
  EXPECT_EQ(reason.rfind("。"), reason.size() - std::string("。").size()) << reason;
}

}  // namespace
}  // namespace zuvikan
