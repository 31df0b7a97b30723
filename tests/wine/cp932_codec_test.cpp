// The built-in stand-ins against the system's own conversions, in one process: code page 932
// both ways over every unit and every one- and two-byte sequence, the charset service fed one
// unit at a time, and the simplified-to-traditional mapping.
#include "builtin/cp932_codec.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "builtin/builtin_text_services.h"
#include "core/utf.h"
#include "win32/MyEastTranslator.h"
#include "win32/os_error.h"
#include "win32/uCodePageConverter.h"
#include "win32/win32_text_services.h"

namespace zuvikan {
namespace {

// Going through unsigned char keeps bytes from 0x80 up from being sign-extended: 0x81 prints as
// "81", where a negative char would widen to FFFFFF81 and be cut to fit the buffer, which holds
// two digits and the terminator.
std::string Hex(const std::string& bytes) {
  std::string out;
  char buffer[4];
  for (unsigned char b : bytes) {
    std::snprintf(buffer, sizeof(buffer), "%02X", b);
    out += buffer;
  }
  return out;
}

// Each unit becomes four digits and a space, so a surrogate pair shows as two groups. The trailing
// space is why the failure messages add none after this result.
std::string Hex(const std::u16string& text) {
  std::string out;
  char buffer[8];
  for (char16_t u : text) {
    std::snprintf(buffer, sizeof(buffer), "%04X ", static_cast<unsigned>(u));
    out += buffer;
  }
  return out;
}

// Turns the outcome of a call into text that can be compared. An AppError gives its message and a
// normal return gives "no error", which matches none of the expected messages; an exception of
// another type passes through to the caller.
std::u16string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const AppError& e) {
    return e.wide();
  }
  return u"no error";
}

class Cp932CodecTest : public ::testing::Test {
 protected:
  // CoInitialize puts only the calling thread into a single-threaded apartment. Other threads stay
  // without COM, which ClassCreationFailureNamesTheClass relies on; a multithreaded apartment here
  // would let its new thread join implicitly.
  static void SetUpTestSuite() { CoInitialize(nullptr); }
  static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_F(Cp932CodecTest, EveryUnitEncodesAsWideCharToMultiByte) {
  int differences = 0;
  // The counter is wider than char16_t, so it can pass 0xFFFF and end the loop. The range takes in
  // U+0000 and lone surrogates.
  for (unsigned u = 0; u <= 0xFFFF; ++u) {
    const std::u16string unit(1, static_cast<char16_t>(u));
    const std::string system = WideToSJIS(unit);
    const std::string builtin = Cp932EncodeUnit(static_cast<char16_t>(u));
    // The count rises only on a mismatch, because && skips the increment otherwise. The first ten
    // are printed and the rest only counted, so a broken table does not flood the log.
    if (system != builtin && ++differences <= 10) {
      ADD_FAILURE() << "U+" << Hex(unit) << "system " << Hex(system) << ", built-in "
                    << Hex(builtin);
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST_F(Cp932CodecTest, EveryUnitConvertsAsTheCharsetServiceOneUnitAtATime) {
  Win32TextServices services;
  // One converter serves the whole loop, so state left behind by one unit could show up as a
  // difference at a later one.
  std::unique_ptr<CharsetConverter> converter = services.CreateCharsetConverter();
  int differences = 0;
  for (unsigned u = 0; u <= 0xFFFF; ++u) {
    const char16_t unit = static_cast<char16_t>(u);
    const std::string system = converter->ConvertUnit(unit);
    const std::string builtin = Cp932EncodeUnit(unit);
    if (system != builtin && ++differences <= 10) {
      ADD_FAILURE() << "U+" << Hex(std::u16string(1, unit)) << "service " << Hex(system)
                    << ", built-in " << Hex(builtin);
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST_F(Cp932CodecTest, EveryOneAndTwoByteSequenceDecodesAsMultiByteToWideChar) {
  int differences = 0;
  auto check = [&](const std::string& bytes) {
    const std::u16string system = SJISToWide(bytes);
    const std::u16string builtin = Cp932Decode(bytes);
    if (system != builtin && ++differences <= 10) {
      ADD_FAILURE() << Hex(bytes) << ": system " << Hex(system) << ", built-in " << Hex(builtin);
    }
  };
  for (int b = 0; b < 0x100; ++b) check(std::string(1, static_cast<char>(b)));
  for (int b = 0; b < 0x10000; ++b) {
    // The high byte goes first: 0x8140 gives 81 40. Values below 0x100 give a leading zero byte,
    // which the braced list keeps, so the string is always two bytes long.
    check(std::string{static_cast<char>(b >> 8), static_cast<char>(b & 0xFF)});
  }
  EXPECT_EQ(differences, 0);
}

// Whole texts: the codec's unit-by-unit and pair-by-pair rules hold across boundaries too.
TEST_F(Cp932CodecTest, LongerTextsConvertAlike) {
  // The fixed seed makes every run draw the same texts, so a failing round can be repeated.
  std::mt19937 random(932);
  const char16_t pool[] = {u'A',      u'?',      u'\0',     u'織',     u'长',     u'\uFF61',
                           u'\u00E9', u'\xD83D', u'\xDE00', u'\xDC00', u'\u2252', u'\u30FB'};
  for (int round = 0; round < 3000; ++round) {
    std::u16string text;
    std::string bytes;
    // Lengths run from 1 to 12. Zero is left out because empty input throws instead of converting.
    const int length = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
      // About half the units come from the pool, whose surrogate halves can land as a valid pair,
      // reversed or alone.
      text += random() % 2 ? pool[random() % (sizeof(pool) / sizeof(pool[0]))]
                           : static_cast<char16_t>(random() % 0x10000);
      // Lead bytes and the bytes that follow them are drawn often.
      bytes += static_cast<char>(random() % 3 == 0 ? 0x81 + random() % 0x1F : random() % 0x100);
    }
    ASSERT_EQ(WideToSJIS(text), Cp932Encode(text)) << Hex(text);
    ASSERT_EQ(SJISToWide(bytes), Cp932Decode(bytes)) << Hex(bytes);
  }
}

TEST_F(Cp932CodecTest, EmptyInputFailsAlikeWithCode87) {
  // The system's text for the code is in the system's language; the rest is ours.
  const std::u16string head = u"System Error.  Code: 87.\r\n";
  BuiltinTextServices builtin;
  for (const std::u16string& error :
       {ErrorOf([] { WideToSJIS(u""); }), ErrorOf([] { SJISToWide(""); }),
        ErrorOf([&] { builtin.WideToSJIS(u""); }), ErrorOf([&] { builtin.SJISToWide(""); })}) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind(head, 0), 0u) << Utf16ToUtf8(error);
    EXPECT_GT(error.size(), head.size()) << Utf16ToUtf8(error);
  }
  EXPECT_EQ(ErrorOf([] { WideToSJIS(u""); }),
            u"System Error.  Code: 87.\r\n" + SysErrorMessage(87));
}

TEST_F(Cp932CodecTest, MissingSystemMappingIsDetectedAndTheTableStandsIn) {
  // Under Wine the system's mapping leaves the text as it is.
  Win32TextServices services;
  EXPECT_FALSE(services.SystemMapsTraditional());
  EXPECT_EQ(services.MapToTraditional(u"织田信长说"), u"織田信長說");
  // Empty text has to fail here as well, although the table does the mapping and needs no system
  // call for it.
  const std::u16string error = ErrorOf([&] { services.MapToTraditional(u""); });
  EXPECT_EQ(error.rfind(u"System Error.  Code: 87.\r\n", 0), 0u) << Utf16ToUtf8(error);
}

TEST_F(Cp932CodecTest, ClassCreationFailureNamesTheClass) {
  // A thread that never initialised COM cannot create the converter.
  std::u16string error;
  // The join comes before error is read, so the new thread has finished writing it.
  std::thread([&] { error = ErrorOf([] { CoMLangConvertCharset::Create(); }); }).join();
  const std::u16string suffix = u", ClassID: {D66D6F99-CDAA-11D0-B822-00C04FC9B31F}";
  // This must stop the test when it fails: the subtraction below is unsigned and would wrap for a
  // shorter message, making substr throw.
  ASSERT_GT(error.size(), suffix.size()) << Utf16ToUtf8(error);
  EXPECT_EQ(error.substr(error.size() - suffix.size()), suffix);
  EXPECT_EQ(error.substr(0, error.size() - suffix.size()), OleError(CO_E_NOTINITIALIZED).wide());
}

}  // namespace
}  // namespace zuvikan
