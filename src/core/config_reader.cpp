// Applies the configuration file's lines to the main form's settings.
#include "core/config_reader.h"

#include <cstdio>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/own_readings.h"
#include "core/own_words.h"
#include "core/split.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

// The main unit's name and the line of its slot check, as the assertion message names them.
constexpr char kAssertUnit[] = "ZuvikanMain";
constexpr int kAssertLine = 958;

// The value is widened alone, apart from the message's own text: a value that ends in the
// first byte of a double-byte character would otherwise take the closing quote with it.
AppError ValueError(const AnsiWidener& widen, const char* format, const std::string& value) {
  const std::string text(format);
  // The format must hold one "%s", which is cut out by position: in "'%s' is not a valid charset"
  // it stands at 1, so the opening quote goes before the value and the text from index 3 goes
  // after it.
  const size_t at = text.find("%s");
  return AppError::Wide(Utf8ToUtf16(text.substr(0, at)) + widen(value) +
                        Utf8ToUtf16(text.substr(at + 2)));
}
// The value's error, raised or only answered with false.
bool RefuseValue(const ValueRefusal& refuse, const AnsiWidener& widen, const char* format,
                 const std::string& value) {
  // Handed over as a function, so that an answer of plain false need not widen the value or build
  // an error.
  return refuse([&] { return ValueError(widen, format, value); });
}

AppError SlotAssertion() {
  char message[96];
  std::snprintf(message, sizeof(message), "%s (%s, line %d)", "Assertion failure", kAssertUnit,
                kAssertLine);
  return AppError::Ansi(message);
}

// The setting keeps its old value on a refusal, because TryConfigBool writes its result only when
// it accepts the value.
bool ApplyBool(const AnsiWidener& widen, const std::string& value, const ValueRefusal& refuse,
               bool& setting) {
  if (TryConfigBool(value, setting)) return true;
  return RefuseValue(refuse, widen, "'%s' is not a valid boolean value", value);
}

// The value stays in the file's own bytes here, for the parser and for the error alike, which is
// why no widener is passed.
bool ApplyHotKey(const std::string& value, const ValueRefusal& refuse, TMyHotKey& slot) {
  if (TryParseHotKey(slot, value)) return true;
  return refuse([&] { return HotKeyError(value); });
}

// A full-width "＝" typed where "=" is meant counts as "=" when it comes first. Keys are ASCII,
// so it can only stand right after them, where it is one whole character: two bytes in a
// double-byte ANSI code page, three in UTF-8.
void TakeFullWidthEquals(std::string_view line, const AnsiWidener& widen, ConfigEncoding encoding,
                         size_t& equals, size_t& length) {
  // Without "=" in the line, equals is npos and the search runs to the line's end.
  const size_t limit = std::min(equals, line.size());
  size_t at = 0;
  while (at < limit && static_cast<unsigned char>(line[at]) < 0x80) ++at;
  const size_t size = encoding == ConfigEncoding::kUtf8 ? 3 : 2;
  // Stops when "=" comes before any byte that is not ASCII, as in "kanji1=a＝b", or when too few
  // bytes are left for the whole character.
  if (at >= equals || at + size > line.size()) return;
  // Only these two or three bytes are widened, not the line. In UTF-8 "kanji1＝x" at is 6 and bytes
  // 6 to 8 give U+FF1D, so the key ends at 6 and the value starts at 9.
  if (widen(std::string(line.substr(at, size))) == u"\uFF1D") {
    equals = at;
    length = size;
  }
}

const std::pair<const char*, ReadingSource> kSources[] = {{"ime", ReadingSource::kIme},
                                                          {"builtin", ReadingSource::kBuiltin},
                                                          {"auto", ReadingSource::kAuto}};

const std::pair<const char*, TypingMessages> kTypingMessages[] = {
    {"auto", TypingMessages::kAuto},
    {"bytes", TypingMessages::kBytes},
    {"unicode", TypingMessages::kUnicode}};

// Names add up over all kanji1 lines. The pieces are gathered and counted first, so that a refused
// line leaves the list as it was. The room left is an unsigned difference, which holds only while
// the list is within kMaxPresetNames; this check keeps it there.
bool AddPresetNames(FormSettings& settings, const AnsiWidener& widen, const std::string& value,
                    const ValueRefusal& refuse) {
  // Empty pieces add nothing.
  std::vector<std::string_view> pieces;
  // Splitting the bytes before widening works because ';' is 0x3B, below the second bytes of
  // double-byte characters in code pages such as 936 and 932, which start at 0x40. The pieces are
  // views into value and are used up before it goes.
  ForEachToken(value, ';', [&pieces](std::string_view piece) {
    if (!piece.empty()) pieces.push_back(piece);
  });
  // A line that fails adds none of its names.
  if (pieces.size() > kMaxPresetNames - settings.PresetNames.size()) {
    // Filling the list exactly is allowed: with three places left, three pieces pass and four are
    // refused.
    return refuse([] {
      return AppError::Ansi("Too many preset names: more than " + std::to_string(kMaxPresetNames));
    });
  }
  for (std::string_view piece : pieces) settings.PresetNames.push_back(widen(std::string(piece)));
  return true;
}

// An entry that a line adds to a list ("reading=", "word="): the value widened (an empty one
// is not), checked and split by `parse`, its error made by `error` when refused.
template <typename Entry>
bool AddEntry(std::vector<Entry>& list, const AnsiWidener& widen, const std::string& value,
              const ValueRefusal& refuse, bool (*parse)(const std::u16string&, Entry&),
              AppError (*error)(const std::u16string&)) {
  // Widened once, for the parser and for the error's text.
  const std::u16string text = value.empty() ? std::u16string() : widen(value);
  // Parsed into a local entry, so a refused line adds nothing to the list.
  Entry entry;
  if (!parse(text, entry)) return refuse([&] { return error(text); });
  list.push_back(std::move(entry));
  return true;
}

using Values = std::vector<std::u16string>;

// A key's one value; the vector keeps its buffers for the next key.
void One(Values& values, std::u16string_view text) {
  // Also cuts off what a key with several values left behind.
  values.resize(1);
  values[0].assign(text);
}

// A key with a few named values: the value a name stands for, and the name of a value (each
// value of the enumeration has one).
template <typename Value, size_t N>
bool ApplyChoice(const std::pair<const char*, Value> (&choices)[N], const AnsiWidener& widen,
                 const std::string& name, const ValueRefusal& refuse, const char* error_format,
                 Value& value) {
  // Names must match exactly, case included: "auto" is taken and "Auto" refused, unlike true and
  // false, which TryConfigBool takes in any case.
  for (const auto& choice : choices) {
    if (name == choice.first) {
      value = choice.second;
      return true;
    }
  }
  return RefuseValue(refuse, widen, error_format, name);
}
// The way back from ApplyChoice: both go through the same table, so a name written here is one the
// reader accepts.
template <typename Value, size_t N>
void ChoiceValue(const std::pair<const char*, Value> (&choices)[N], Value value, Values& values) {
  for (const auto& choice : choices) {
    if (value == choice.second) {
      One(values, Utf8ToUtf16(choice.first));
      return;
    }
  }
  // For a value without a row the first row's name is written, so the order of a table matters
  // here.
  One(values, Utf8ToUtf16(choices[0].first));
}
// The view is of a literal, which lives as long as the program, so it can be returned without a
// copy.
std::u16string_view BoolText(bool value) { return value ? u"true" : u"false"; }
// A slot that is off is written empty, whatever its modifiers.
std::u16string HotKeyValue(const TMyHotKey& key) {
  return key.VirtualKey == 0 ? std::u16string() : Utf8ToUtf16(HotKeyText(key));
}

// A new key is one row here and one field of FormSettings; with `values` given, the settings
// window writes it too.
const KeyRule kKeyRules[] = {
    {"kanji1", &AddPresetNames, KeyShape::kPieces,
     [](const FormSettings& s, Values& v) { v = s.PresetNames; }},
    {"default_hira",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FDefaultHira);
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, BoolText(s.FDefaultHira)); }},
    {"default_random",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FDefaultRandom);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { One(v, BoolText(s.FDefaultRandom)); }},
    {"target_exe",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal&) {
       // No text is refused here. A later line with the same key replaces the value, as for every
       // key that holds a single one.
       s.FTargetExe = widen(v);
       return true;
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, s.FTargetExe); }},
    {"target_window_class",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal&) {
       s.FTargetWindowClass = widen(v);
       return true;
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, s.FTargetWindowClass); }},
    {"target_window_text",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal&) {
       s.FTargetWindowText = widen(v);
       return true;
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, s.FTargetWindowText); }},
    {"reading_source",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyChoice(kSources, widen, v, r, "'%s' is not a valid reading source",
                          s.FReadingSource);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { ChoiceValue(kSources, s.FReadingSource, v); }},
    {"variant_rescue",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FVariantRescue);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { One(v, BoolText(s.FVariantRescue)); }},
    {"japanese_forms",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FJapaneseForms);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { One(v, BoolText(s.FJapaneseForms)); }},
    {"name_forms",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FNameForms);
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, BoolText(s.FNameForms)); }},
    {"phrases",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FPhrases);
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, BoolText(s.FPhrases)); }},
    {"charset",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       // Only these two spellings count, in lower case; after any other the charset stays what it
       // was.
       if (v == "cp932") {
         s.FCharset = Charset::kCp932;
       } else if (v == "jis0208") {
         s.FCharset = Charset::kJis0208;
       } else {
         return RefuseValue(r, widen, "'%s' is not a valid charset", v);
       }
       return true;
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) {
       One(v, s.FCharset == Charset::kJis0208 ? u"jis0208" : u"cp932");
     }},
    {"reading",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       // Each line adds one entry at the end, and a repeated line adds it again, since nothing
       // here looks for duplicates.
       return AddEntry(s.FOwnReadings, widen, v, r, &TryParseOwnReading, &OwnReadingError);
     },
     KeyShape::kEntryPerLine,
     [](const FormSettings& s, Values& v) {
       // Cleared first, as the vector may still hold another key's values.
       v.clear();
       // Joins each pair as its line spells it, for example "吉川:きっかわ", in the order the entries
       // were added.
       for (const OwnReading& reading : s.FOwnReadings)
         v.push_back(reading.Kanji + u":" + reading.Kana);
     }},
    {"word",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return AddEntry(s.FOwnWords, widen, v, r, &TryParseOwnWord, &OwnWordError);
     },
     KeyShape::kEntryPerLine,
     [](const FormSettings& s, Values& v) {
       v.clear();
       for (const TextPair& word : s.FOwnWords) v.push_back(word.From + u":" + word.To);
     }},
    {"roster",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal&) {
       // The line's end was already trimmed when it was split, so this matters for what stands
       // between the equals sign and the path. The target_ values keep that part.
       s.FRoster = widen(TrimControl(v));
       return true;
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, s.FRoster); }},
    {"typing_messages",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyChoice(kTypingMessages, widen, v, r, "'%s' is not a valid typing_messages value",
                          s.FTypingMessages);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { ChoiceValue(kTypingMessages, s.FTypingMessages, v); }},
    {"roster_next",
     [](FormSettings& s, const AnsiWidener&, const std::string& v, const ValueRefusal& r) {
       // The two roster keys have fields of their own and take no numbered slot, so they pass
       // through the table and not through the "hotkey" branch of ApplyValue.
       return ApplyHotKey(v, r, s.FRosterNext);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { One(v, HotKeyValue(s.FRosterNext)); }},
    {"roster_prev",
     [](FormSettings& s, const AnsiWidener&, const std::string& v, const ValueRefusal& r) {
       return ApplyHotKey(v, r, s.FRosterPrev);
     },
     KeyShape::kSingle,
     [](const FormSettings& s, Values& v) { One(v, HotKeyValue(s.FRosterPrev)); }},
    {"game_notice",
     [](FormSettings& s, const AnsiWidener& widen, const std::string& v, const ValueRefusal& r) {
       return ApplyBool(widen, v, r, s.FGameNotice);
     },
     KeyShape::kSingle, [](const FormSettings& s, Values& v) { One(v, BoolText(s.FGameNotice)); }},
};

// Each rule's index by its key, built once: a line's key is looked up, not compared with
// every key in turn. Of two rules with one key, the first would count, as in the table.
const std::unordered_map<std::string_view, int>& RuleIndex() {
  // Filled on the first call and only read afterwards; the language makes that first call run once
  // even with several threads.
  static const auto index = [] {
    std::unordered_map<std::string_view, int> keys;
    for (size_t r = 0; r < std::size(kKeyRules); ++r) {
      // emplace leaves an existing entry alone, which is what lets the first of two equal keys
      // count.
      keys.emplace(kKeyRules[r].key, static_cast<int>(r));
    }
    return keys;
  }();
  return index;
}

}  // namespace

// The rule number that ClassifyConfigKey gives is an index into this span, so it is valid only
// with this table's order.
std::span<const KeyRule> ConfigKeyRules() { return kKeyRules; }

// A line without an equals sign becomes the key whole, with an empty value. Only the line's two
// ends are trimmed: "hotkey1 = f5" gives the key "hotkey1 " and the value " f5", blanks included.
void SplitConfigLine(std::string_view raw_line, const AnsiWidener& widen, ConfigEncoding encoding,
                     std::string& key, std::string& value) {
  const std::string_view line = TrimControlView(raw_line);
  size_t equals = line.find('=');
  // The bytes to skip between key and value: 1 for "=", or 2 or 3 once a full-width one is found.
  size_t equals_length = 1;
  TakeFullWidthEquals(line, widen, encoding, equals, equals_length);
  key = line.substr(0, equals);
  // Tested after TakeFullWidthEquals, which may have set equals in a line that holds no "=".
  value = equals == std::string::npos ? std::string_view() : line.substr(equals + equals_length);
}

std::vector<std::string> SplitConfigLines(const std::string& text) {
  std::vector<std::string> lines;
  // The callback's views are copied into strings, so the result does not depend on text staying
  // alive.
  ForEachConfigLine(text,
                    [&](std::string_view line, std::string_view) { lines.emplace_back(line); });
  return lines;
}

// Keys that begin with "hotkey" are settled in the first branch and never reach the table, so a
// rule with such a key would not be found. A key that is neither keeps the default kind and is
// passed over later.
ConfigKey ClassifyConfigKey(std::string_view key) {
  ConfigKey result;
  // substr gives a shorter view for a shorter key and does not throw; a match also means that the
  // key is not empty, which back() needs.
  if (key.substr(0, 6) == "hotkey") {
    // Must come before the slot rule: the key ends in 'h', which would be refused as no number.
    if (key == "hotkey_switch") {
      result.kind = ConfigKey::kSwitch;
      result.slot = kSwitchSlot;
      return result;
    }
    // Only the key's last character names the slot, whatever stands before it.
    result.kind = ConfigKey::kSlot;
    const char last = key.back();
    // "hotkey3" gives slot 3 and "hotkey12" slot 2. For "hotkey0" or "hotkey9" the slot is not
    // set, and ApplyValue raises the assertion.
    if (last >= '1' && last - '0' <= kHotKeySlotCount) result.slot = last - '0';
    return result;
  }
  const auto& index = RuleIndex();
  if (const auto rule = index.find(key); rule != index.end()) {
    result.kind = ConfigKey::kRule;
    result.rule = rule->second;
  }
  return result;
}

// Takes a number, where anything but zero is true, or the words true and false. "-0.50" gives true
// and "0.0" false; "1e3", "." and an empty value are refused. The result is written only when the
// answer is true.
bool TryConfigBool(const std::string& value, bool& result) {
  // A decimal number: optional sign, digits with an optional fraction; no blanks, no exponent.
  size_t at = 0;
  if (at < value.size() && (value[at] == '+' || value[at] == '-')) ++at;
  bool digits = false, nonzero = false, point = false;
  for (; at < value.size(); ++at) {
    const char c = value[at];
    if (c >= '0' && c <= '9') {
      digits = true;
      nonzero = nonzero || c != '0';
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // The scan must have used up the whole value: "1 " or "1.2.3" stops early and goes on to the
  // words, where it fails.
  if (digits && at == value.size()) {
    result = nonzero;
    return true;
  }
  // Only the value's letters are folded, so the word must be given in lower case. The folding is
  // for ASCII alone and does not depend on the locale.
  auto equals_ignoring_case = [&value](const char* word) {
    const std::string w(word);
    if (value.size() != w.size()) return false;
    for (size_t i = 0; i < w.size(); ++i) {
      char c = value[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != w[i]) return false;
    }
    return true;
  };
  if (equals_ignoring_case("true")) {
    result = true;
    return true;
  }
  if (equals_ignoring_case("false")) {
    result = false;
    return true;
  }
  return false;
}

// Lines are applied straight to the caller's settings, which must outlive the reader.
ConfigReader::ConfigReader(FormSettings& settings, AnsiWidener widen, ConfigEncoding encoding)
    : settings_(settings), widen_(std::move(widen)), encoding_(encoding) {}

// The answer can be dropped because a refusal here is raised as an error.
void ConfigReader::ApplyConfigLine(std::string_view line) { ApplyLine(line, ValueRefusal(true)); }

// The key must be the one that what was made from: for a slot its last character is looked at
// again.
void ConfigReader::ApplyConfigValue(const ConfigKey& what, const std::string& key,
                                    const std::string& value) {
  ApplyValue(what, key, value, ValueRefusal(true));
}

// True means that nothing was refused, not that a setting changed: blank lines and unknown keys
// answer true as well.
bool ConfigReader::TryApplyConfigLine(std::string_view line) {
  return ApplyLine(line, ValueRefusal(false));
}

bool ConfigReader::TryApplyConfigValue(const ConfigKey& what, const std::string& key,
                                       const std::string& value) {
  return ApplyValue(what, key, value, ValueRefusal(false));
}

bool ConfigReader::ApplyLine(std::string_view raw_line, const ValueRefusal& refuse) {
  // A line that is empty after trimming counts as accepted.
  if (TrimControlView(raw_line).empty()) return true;
  std::string key, value;
  SplitConfigLine(raw_line, widen_, encoding_, key, value);
  return ApplyValue(ClassifyConfigKey(key), key, value, refuse);
}

// One path for the raising and the quiet calls, which differ only in refuse. A refusal must be
// returned at once, so that no step after it touches the settings.
bool ConfigReader::ApplyValue(const ConfigKey& what, const std::string& key,
                              const std::string& value, const ValueRefusal& refuse) {
  switch (what.kind) {
    case ConfigKey::kSwitch:
      if (!ApplyHotKey(value, refuse, settings_.HotKey(kSwitchSlot))) return false;
      // Set only once the hot key has been accepted, so a refused value does not change the name.
      settings_.FSwitchKeyName = widen_(TrimControl(value));
      return true;
    case ConfigKey::kSlot: {
      const char last = key.back();
      // Checked before the slot, so that "hotkey" or "hotkey_x" is reported as no number, quoting
      // its last character, 'y' or 'x'.
      if (last < '0' || last > '9') {
        return RefuseValue(refuse, widen_, "'%s' is not a valid integer value",
                           std::string(1, last));
      }
      // The last character is a digit but names no slot, such as 0 or 9.
      if (what.slot == 0) return refuse(&SlotAssertion);
      return ApplyHotKey(value, refuse, settings_.HotKey(what.slot));
    }
    case ConfigKey::kRule:
      return kKeyRules[static_cast<size_t>(what.rule)].apply(settings_, widen_, value, refuse);
    // Comment lines such as "# hot keys" end here too: they are keys that no rule has.
    case ConfigKey::kOther:
      return true;
  }
  return true;
}

// The first refused line raises and ends the loop; the lines before it stay applied.
void ConfigReader::ApplyConfigText(const std::string& text) {
  ForEachConfigLine(text,
                    [this](std::string_view line, std::string_view) { ApplyConfigLine(line); });
}

void ApplyConfig(const std::string& text, FormSettings& settings, const AnsiWidener& widen) {
  ConfigReader(settings, widen).ApplyConfigText(text);
}

}  // namespace zuvikan
