// What the configuration tests share: stand-ins for code page 936, and one check that two
// settings say the same, key by key.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <stdexcept>

#include "core/config_reader.h"
#include "core/config_writer.h"
#include "core/utf.h"

namespace zuvikan {

// Code page 936 both ways, as a Chinese Windows converts; glibc's iconv holds the table and,
// unlike a best-fit conversion, fails on a character the code page lacks. Widening never
// fails: a byte that starts no character becomes U+FFFD, as the system's conversion replaces it.
inline bool Iconv(const char* to, const char* from, const std::string& in_bytes,
                  std::string& out_bytes, bool replace = false) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP936 in iconv");
  std::string in = in_bytes;
  std::string out(in.size() * 4 + 4, '\0');
  char* in_at = in.data();
  char* out_at = out.data();
  size_t in_left = in.size(), out_left = out.size();
  bool whole = true;
  while (iconv(cd, &in_at, &in_left, &out_at, &out_left) == static_cast<size_t>(-1)) {
    whole = false;
    if (!replace || in_left == 0 || out_left < 3) break;
    ++in_at, --in_left;
    for (char byte : std::string("\xEF\xBF\xBD")) *out_at++ = byte, --out_left;
  }
  iconv_close(cd);
  out.resize(out.size() - out_left);
  out_bytes = out;
  return whole;
}

inline std::u16string Widen936(const std::string& bytes) {
  std::string utf8;
  Iconv("UTF-8", "CP936", bytes, utf8, true);
  return Utf8ToUtf16(utf8);
}

inline bool Narrow936(const std::u16string& text, std::string& bytes) {
  return Iconv("CP936", "UTF-8", Utf16ToUtf8(text), bytes);
}

inline const AnsiCodec kCodec{&Widen936, &Narrow936};

inline std::string Gbk(const char* utf8) {
  std::string bytes;
  if (!Narrow936(Utf8ToUtf16(utf8), bytes)) throw std::runtime_error("not in code page 936");
  return bytes;
}

// A stand-in for the ANSI code page 936: ASCII, the four names the tests use and the full-width
// "＝". Any byte from 0x81 up starts a double-byte character and takes the next byte with it, as
// the system's conversion does; one that is no known name becomes U+FFFD. A value that bypassed the
// widening, or was widened byte by byte, shows.
inline std::u16string FakeWiden(const std::string& bytes) {
  static const struct {
    const char* gbk;
    char16_t wide;
  } kPairs[] = {{"\xBC\xD7", u'甲'}, {"\xD2\xD2", u'乙'},     {"\xB1\xFB", u'丙'},
                {"\xB6\xA1", u'丁'}, {"\xA3\xBD", u'\uFF1D'}, {"\xA3\xBA", u'\uFF1A'}};
  std::u16string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x81) {
      out += static_cast<char16_t>(b);
      continue;
    }
    char16_t wide = u'\uFFFD';
    for (const auto& pair : kPairs) {
      if (bytes.compare(i, 2, pair.gbk) == 0) wide = pair.wide;
    }
    ++i;
    out += wide;
  }
  return out;
}

// Texts compare as UTF-8, so a failure prints them; a hot key's modifiers count only when it
// has a key.
inline void ExpectSettings(const FormSettings& actual, const FormSettings& expected) {
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(actual.HotKey(slot).VirtualKey, expected.HotKey(slot).VirtualKey) << "slot " << slot;
    if (expected.HotKey(slot).VirtualKey != 0) {
      EXPECT_EQ(actual.HotKey(slot).Modifiers, expected.HotKey(slot).Modifiers) << "slot " << slot;
    }
  }
  EXPECT_EQ(Utf16ToUtf8(actual.FSwitchKeyName), Utf16ToUtf8(expected.FSwitchKeyName));
  EXPECT_EQ(actual.FDefaultHira, expected.FDefaultHira);
  EXPECT_EQ(actual.FDefaultRandom, expected.FDefaultRandom);
  EXPECT_EQ(Utf16ToUtf8(actual.FTargetExe), Utf16ToUtf8(expected.FTargetExe));
  EXPECT_EQ(Utf16ToUtf8(actual.FTargetWindowClass), Utf16ToUtf8(expected.FTargetWindowClass));
  EXPECT_EQ(Utf16ToUtf8(actual.FTargetWindowText), Utf16ToUtf8(expected.FTargetWindowText));
  ASSERT_EQ(actual.PresetNames.size(), expected.PresetNames.size());
  for (size_t i = 0; i < actual.PresetNames.size(); ++i) {
    EXPECT_EQ(Utf16ToUtf8(actual.PresetNames[i]), Utf16ToUtf8(expected.PresetNames[i]));
  }
  EXPECT_EQ(actual.FReadingSource, expected.FReadingSource);
  EXPECT_EQ(actual.FVariantRescue, expected.FVariantRescue);
  EXPECT_EQ(actual.FJapaneseForms, expected.FJapaneseForms);
  EXPECT_EQ(actual.FNameForms, expected.FNameForms);
  EXPECT_EQ(actual.FPhrases, expected.FPhrases);
  ASSERT_EQ(actual.FOwnWords.size(), expected.FOwnWords.size());
  for (size_t i = 0; i < actual.FOwnWords.size(); ++i) {
    EXPECT_EQ(Utf16ToUtf8(actual.FOwnWords[i].From), Utf16ToUtf8(expected.FOwnWords[i].From));
    EXPECT_EQ(Utf16ToUtf8(actual.FOwnWords[i].To), Utf16ToUtf8(expected.FOwnWords[i].To));
  }
  EXPECT_EQ(actual.FCharset, expected.FCharset);
  EXPECT_EQ(Utf16ToUtf8(actual.FRoster), Utf16ToUtf8(expected.FRoster));
  EXPECT_EQ(actual.FRosterNext.Modifiers, expected.FRosterNext.Modifiers);
  EXPECT_EQ(actual.FRosterNext.VirtualKey, expected.FRosterNext.VirtualKey);
  EXPECT_EQ(actual.FRosterPrev.Modifiers, expected.FRosterPrev.Modifiers);
  EXPECT_EQ(actual.FRosterPrev.VirtualKey, expected.FRosterPrev.VirtualKey);
  EXPECT_EQ(actual.FTypingMessages, expected.FTypingMessages);
  ASSERT_EQ(actual.FOwnReadings.size(), expected.FOwnReadings.size());
  for (size_t i = 0; i < actual.FOwnReadings.size(); ++i) {
    EXPECT_EQ(Utf16ToUtf8(actual.FOwnReadings[i].Kanji),
              Utf16ToUtf8(expected.FOwnReadings[i].Kanji));
    EXPECT_EQ(Utf16ToUtf8(actual.FOwnReadings[i].Kana), Utf16ToUtf8(expected.FOwnReadings[i].Kana));
  }
}

}  // namespace zuvikan
