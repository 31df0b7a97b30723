// The typing check's two boxes, from the character messages its field received.
#include "core/typing_check_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "builtin/cp932_codec.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

bool Lead932(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
const CodePageReader kShiftJis = {Lead932, Cp932Decode};

TEST(TypingCheckRecordTest, ShowsWhatArrivedAsTextAndHex) {
  const struct {
    const char* what;
    bool unicode;
    std::vector<unsigned long> messages;
    const char* text;  // UTF-8
    const char* hex;
  } cases[] = {
      {"a name's Shift-JIS bytes", false, {0x90, 0x44, 0x93, 0x63}, "織田", "90 44 93 63"},
      {"a lead byte waits for its trail byte", false, {0x90, 0x44, 0x93}, "織", "90 44 93"},
      // 81 81 is one character: its trail byte, though a lead byte too, waits for nothing.
      {"a trail byte that could lead", false, {0x81, 0x81}, "＝", "81 81"},
      {"then a lead byte of its own", false, {0x81, 0x81, 0x81}, "＝", "81 81 81"},
      {"half-width katakana and a line break",
       false,
       {0xC9, 0xDE, 0x0D, 0x0A},
       "ﾉﾞ\r\n",
       "C9 DE 0D 0A"},
      // A byte widened with its sign still is that byte.
      {"a sign-extended byte", false, {0xFFFFFF92, 0xFFFFFFB7}, "長", "92 B7"},
      {"a name's UTF-16 units", true, {0x7E54, 0x7530}, "織田", "7E54 7530"},
      {"a surrogate pair", true, {0xD842, 0xDFB7}, "𠮷", "D842 DFB7"},
      {"nothing yet", false, {}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TypingCheckRecord record(c.unicode);
    for (unsigned long message : c.messages) record.Receive(message);
    EXPECT_EQ(Utf16ToUtf8(record.Text(kShiftJis)), c.text);
    EXPECT_EQ(Utf16ToUtf8(record.Hex()), c.hex);
  }
}

TEST(TypingCheckRecordTest, ClearedRecordStartsAfresh) {
  TypingCheckRecord record(false);
  record.Receive(0x90);
  record.Clear();
  EXPECT_EQ(record.Hex(), u"");
  // The lead byte before the clear is gone: the next byte is read on its own.
  record.Receive(0x41);
  EXPECT_EQ(record.Text(kShiftJis), u"A");
  EXPECT_EQ(record.Hex(), u"41");
}

}  // namespace
}  // namespace zuvikan
