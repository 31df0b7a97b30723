// Feeds arbitrary bytes to the configuration reader, the file reader, the writer as the file it
// writes into, and the hot key text parser.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/config_bytes_reader.h"
#include "core/config_reader.h"
#include "core/config_writer.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/utf.h"

namespace {

using namespace zuvikan;

// Byte for byte, as a single-byte code page would.
std::u16string Latin1(const std::string& bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) out += static_cast<char16_t>(b);
  return out;
}

bool NarrowLatin1(const std::u16string& text, std::string& bytes) {
  bytes.clear();
  for (char16_t unit : text) {
    if (unit > 0xFF) return false;
    bytes += static_cast<char>(unit);
  }
  return true;
}

// Every key the writer handles away from its default, all of it writable in any encoding.
FormSettings MakeWanted() {
  FormSettings s;
  s.HotKey(1) = {MOD_CONTROL_FLAG | MOD_ALT_FLAG, 'Q'};
  s.HotKey(3) = {0, 0};
  s.HotKey(6) = {MOD_CONTROL_FLAG, 0x91};
  s.FSwitchKeyName = u"ctrl+scroll_lock";
  s.FDefaultHira = false;
  s.FDefaultRandom = true;
  s.FTargetExe = u"game.exe";
  s.FTargetWindowClass = u"C=D";
  s.FTargetWindowText = u" t\u00E9";
  s.PresetNames = {u"a", u"b=c"};
  s.FReadingSource = ReadingSource::kIme;
  s.FVariantRescue = true;
  s.FCharset = Charset::kJis0208;
  return s;
}

// Built once: the writer takes it by reference and never changes it.
const FormSettings& Wanted() {
  static const FormSettings wanted = MakeWanted();
  return wanted;
}

std::string MessageOf(const AppError& e) { return e.is_ansi() ? e.ansi() : Utf16ToUtf8(e.wide()); }

bool SameSettings(const FormSettings& a, const FormSettings& b) {
  for (int slot = 1; slot <= kHotKeySlotCount; ++slot) {
    if (a.HotKey(slot).Modifiers != b.HotKey(slot).Modifiers ||
        a.HotKey(slot).VirtualKey != b.HotKey(slot).VirtualKey) {
      return false;
    }
  }
  return a.FDefaultHira == b.FDefaultHira && a.FDefaultRandom == b.FDefaultRandom &&
         a.FSwitchKeyName == b.FSwitchKeyName && a.FTargetExe == b.FTargetExe &&
         a.FTargetWindowClass == b.FTargetWindowClass &&
         a.FTargetWindowText == b.FTargetWindowText && a.PresetNames == b.PresetNames &&
         a.FReadingSource == b.FReadingSource && a.FVariantRescue == b.FVariantRescue &&
         a.FJapaneseForms == b.FJapaneseForms && a.FCharset == b.FCharset;
}

// Applies the text; returns the message of the error that stopped it, or "" when none did.
// Only the program's own error type may leave the reader.
std::string Apply(const std::string& text, FormSettings& settings) {
  try {
    ApplyConfig(text, settings, Latin1);
    return "";
  } catch (const AppError& e) {
    const std::string message = MessageOf(e);
    if (message.empty()) std::abort();
    return message;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!HotKeyNames) BuildHotKeyNames();
  const std::string text(reinterpret_cast<const char*>(data), size);

  FormSettings whole;
  const std::string message = Apply(text, whole);
  for (const std::u16string& name : whole.PresetNames) {
    if (name.empty()) std::abort();  // empty pieces add no item
  }

  // Line by line gives the same as the whole text, and stops at the same line.
  FormSettings by_line;
  ConfigReader reader(by_line, Latin1);
  std::string line_message;
  bool stopped = false;
  ForEachConfigLine(text, [&](std::string_view line, std::string_view) {
    if (stopped) return;
    try {
      reader.ApplyConfigLine(line);
    } catch (const AppError& e) {
      line_message = MessageOf(e);
      stopped = true;
    }
  });
  if (line_message != message || !SameSettings(whole, by_line)) std::abort();

  // Read as the program reads the file: a file taken in the ANSI code page gives the same
  // settings, and an error is the same one with its place in front.
  FormSettings read;
  std::string read_message;
  try {
    ReadConfigFile(text, u"f", read, Latin1);
  } catch (const AppError& e) {
    read_message = MessageOf(e);
    if (read_message.rfind("f \xE7\xAC\xAC ", 0) != 0) std::abort();  // "f 第 "
  }
  if (DetectConfigEncoding(text, Latin1) == ConfigEncoding::kAnsi &&
      (read_message.empty() != message.empty() || !SameSettings(read, whole))) {
    std::abort();
  }

  // Written into these bytes, writable settings always read back (the writer checks that
  // itself and raises when not), and writing them again changes nothing. A UTF-16 file with a
  // lone last byte is the one the writer refuses outright.
  const AnsiCodec codec{Latin1, NarrowLatin1};
  const bool refused = ReadByteOrderMark(text).odd_length;
  try {
    const std::string written = WriteConfig(text, Wanted(), codec);
    if (refused) std::abort();
    if (WriteConfig(written, Wanted(), codec) != written) std::abort();
  } catch (const AppError& e) {
    if (!refused) {
      std::fprintf(stderr, "writer raised: %s\n", MessageOf(e).c_str());
      std::abort();
    }
  }

  // The same bytes as one hot key text: either accepted, or refused with the slot untouched.
  TMyHotKey slot;
  slot.Modifiers = 0xA5A5;
  slot.VirtualKey = 0x5A5A;
  try {
    ParseHotKey(slot, text);
    if (slot.Modifiers > 15 || slot.VirtualKey > 0xFF) std::abort();
  } catch (const AppError& e) {
    if (e.ansi().rfind("The hot key is not recognized: ", 0) != 0) std::abort();
    if (slot.Modifiers != 0xA5A5 || slot.VirtualKey != 0x5A5A) std::abort();
  }
  return 0;
}
