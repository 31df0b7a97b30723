// Writes settings back into the configuration file's bytes, keeping all else the file holds.
#pragma once

#include <functional>
#include <string>

#include "core/config_reader.h"
#include "core/form_settings.h"

namespace zuvikan {

// UTF-16 to the ANSI code page; false when a character has no form there (nothing guessed).
using AnsiNarrower = std::function<bool(const std::u16string& text, std::string& bytes)>;

// The code page conversions of the platform, for a file that is not UTF-8.
struct AnsiCodec {
  AnsiWidener widen;
  AnsiNarrower narrow;
};

// The hot key text a slot is written as, "ctrl+alt+num1" say; empty for a slot that is off.
// False when the key or a modifier has no name in HotKeyNames.
bool HotKeyConfigText(const TMyHotKey& key, std::string& text);
// Slots that register the same: two slots without a key are both off, whatever their modifiers.
bool SameHotKey(const TMyHotKey& a, const TMyHotKey& b);

// The settings the file's bytes give, as the settings window starts from them
// (ReadConfigFileLeniently): a line the reader refuses changes nothing here.
FormSettings ReadConfigLeniently(const std::string& bytes, const AnsiCodec& codec);

// The file's new bytes (`old_bytes` empty: a new file). Every line stays as it was but for the
// keys whose value differs from what the file gives: such a key's applying line (the last one)
// is rewritten in place, list entries (preset names, readings) are added and removed line by
// line, and a key the file lacks is appended. A line the reader refuses is kept behind "#".
// Line ends, a missing final line end and the encoding (DetectConfigEncoding's, with a byte
// order mark kept; a UTF-16 file stays UTF-16 in its byte order) are kept as the next read
// will take them: a code-page file whose new bytes would read as UTF-8 is written in UTF-8
// when nothing but ASCII of the old file is left, and UTF-8 that would read as code-page text
// gets its byte order mark. Raises a message for the player, nothing written, when a value
// cannot be written or would not read back the same, when other code-page text would then be
// misread, and for a UTF-16 file with a lone last byte.
std::string WriteConfig(const std::string& old_bytes, const FormSettings& settings,
                        const AnsiCodec& codec);

}  // namespace zuvikan
