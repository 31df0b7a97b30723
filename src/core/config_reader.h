// Applies the configuration file's lines to the main form's settings.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form_settings.h"

namespace zuvikan {

// Widens 8-bit text in the system's ANSI code page to UTF-16; supplied by the platform.
using AnsiWidener = std::function<std::u16string(const std::string&)>;

// The most preset names a file may give. The system's menus slow down with the square of
// their item count (a minute for 60,000 items under Wine), and a longer menu helps no one.
constexpr size_t kMaxPresetNames = 4096;

// The one cutter of the file into lines, for the reader and the writer: each line ends at
// CR LF, at a CR alone or at an LF alone, and a zero byte ends the text. Calls
// `handler(line, end)` for each line with its end ("" for a last line without one); returns
// where the text stopped (its size, or the zero byte).
template <typename Handler>
size_t ForEachConfigLine(std::string_view text, Handler&& handler) {
  const size_t zero = text.find('\0');
  const size_t size = zero == std::string_view::npos ? text.size() : zero;
  // The next CR and the next LF at or after `start`, each looked for again once passed: the
  // text is searched once whatever its number of lines.
  size_t cr = std::min(text.find('\r'), size), lf = std::min(text.find('\n'), size);
  size_t start = 0;
  while (start < size) {
    if (cr < start) cr = std::min(text.find('\r', start), size);
    if (lf < start) lf = std::min(text.find('\n', start), size);
    const size_t stop = std::min(cr, lf);
    size_t next = stop;
    if (next < size) {
      next += text[next] == '\r' && next + 1 < size && text[next + 1] == '\n' ? 2 : 1;
    }
    handler(text.substr(start, stop - start), text.substr(stop, next - stop));
    start = next;
  }
  return size;
}

// The file's lines, as ForEachConfigLine cuts them, without their ends.
std::vector<std::string> SplitConfigLines(const std::string& text);

// Boolean text: a decimal number (false when zero), or "true"/"false" in any letter case.
// False when the value is none of these; `result` is then untouched.
bool TryConfigBool(const std::string& value, bool& result);

// The encoding of a file's bytes: the system's ANSI code page, or UTF-8.
enum class ConfigEncoding { kAnsi, kUtf8 };

// The key of a line as the reader takes it, and its value: the line trimmed, then cut at its
// first "=", or a full-width "＝" that comes before any "=" (none: all key, an empty value).
void SplitConfigLine(std::string_view line, const AnsiWidener& widen, ConfigEncoding encoding,
                     std::string& key, std::string& value);

// How a key's values stand in the file, which is how the writer puts them back.
enum class KeyShape {
  kSingle,        // one value; of several lines, the last one counts
  kPieces,        // entries joined by ";", each line adding its own
  kEntryPerLine,  // one entry a line, each line adding its own
};

// How a refused value is answered: with the line's error raised, as the reader does, or only
// with false, for a caller that asks whether a line is refused (the writer asks of every line,
// and an exception costs many times the line's reading).
class ValueRefusal {
 public:
  explicit ValueRefusal(bool raises) : raises_(raises) {}
  // False; raises the error `make()` gives first when raising, and makes none otherwise.
  template <typename MakeError>
  bool operator()(MakeError&& make) const {
    if (raises_) throw make();
    return false;
  }

 private:
  bool raises_;
};

// One key of the file besides the hot key slots: how the reader applies a value (false, or the
// error raised, for a value refused, with nothing of it applied), and the value or entries the
// writer writes for the settings (null: the writer leaves it alone), put in place of what
// `values` held, so that one vector serves key after key.
struct KeyRule {
  const char* key;
  bool (*apply)(FormSettings& settings, const AnsiWidener& widen, const std::string& value,
                const ValueRefusal& refuse);
  KeyShape shape = KeyShape::kSingle;
  void (*values)(const FormSettings& settings, std::vector<std::u16string>& values) = nullptr;
};

// The keys compared whole, in the order they are tried.
std::span<const KeyRule> ConfigKeyRules();

// What a line's key is to the reader; the one classifier of keys, for the reader and the writer.
struct ConfigKey {
  enum Kind {
    kOther,   // no key the reader knows: the line is passed over
    kSwitch,  // "hotkey_switch": slot 6 and the switch button's name
    kSlot,    // any other key that begins with "hotkey": the slot its last character names
    kRule,    // a key of ConfigKeyRules()
  };
  Kind kind = kOther;
  int slot = 0;   // kSwitch: 6; kSlot: 1 to 6, or 0 when the last character names no slot
  int rule = -1;  // kRule: the index into ConfigKeyRules()
};
ConfigKey ClassifyConfigKey(std::string_view key);

class ConfigReader {
 public:
  // `widen` turns the file's bytes, in `encoding`, into UTF-16.
  ConfigReader(FormSettings& settings, AnsiWidener widen,
               ConfigEncoding encoding = ConfigEncoding::kAnsi);

  // Applies one line of the file, split at its first "=" (or a full-width "＝" that comes
  // before any "="). Raises the line's error with nothing of the line applied;
  // a value quoted in the message is widened with `widen`, apart from the message's own text
  // (a hot key text's error stays 8-bit).
  void ApplyConfigLine(std::string_view line);
  // The same for a line already split (SplitConfigLine) and its key classified.
  void ApplyConfigValue(const ConfigKey& what, const std::string& key, const std::string& value);
  // As the two above, but a refused line gives false, nothing of it applied, and no error.
  bool TryApplyConfigLine(std::string_view line);
  bool TryApplyConfigValue(const ConfigKey& what, const std::string& key, const std::string& value);
  // Applies the lines of the whole file in order. The first error stops it: the lines before
  // keep their effect, that line and the later ones are not applied.
  void ApplyConfigText(const std::string& text);

 private:
  bool ApplyLine(std::string_view line, const ValueRefusal& refuse);
  bool ApplyValue(const ConfigKey& what, const std::string& key, const std::string& value,
                  const ValueRefusal& refuse);

  FormSettings& settings_;
  AnsiWidener widen_;
  ConfigEncoding encoding_;
};

// The whole file applied to `settings`: ConfigReader(settings, widen).ApplyConfigText(text).
void ApplyConfig(const std::string& text, FormSettings& settings, const AnsiWidener& widen);

}  // namespace zuvikan
