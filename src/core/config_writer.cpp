// Writes settings back into the configuration file's bytes, keeping all else the file holds.
#include "core/config_writer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/config_bytes_reader.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/text_encoding.h"
#include "core/utf.h"

namespace zuvikan {

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";
// A new file, or one without any line end, gets the system's own.
const std::string kDefaultLineEnd = "\r\n";

// The file cut as the reader cuts it, each line with its own end: views into the bytes cut,
// which outlive it.
struct FileLines {
  std::string_view mark;  // the byte-order mark, kept in front of the first line
  std::vector<std::pair<std::string_view, std::string_view>> lines;  // text, end ("" for none)
  std::string_view tail;  // from a zero byte on, which the reader never reads
};

FileLines CutLines(const std::string& bytes) {
  FileLines file;
  const bool marked = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
  if (marked) file.mark = kByteOrderMark;
  const std::string_view text = std::string_view(bytes).substr(file.mark.size());
  const size_t end = ForEachConfigLine(text, [&file](std::string_view line, std::string_view ends) {
    file.lines.emplace_back(line, ends);
  });
  file.tail = text.substr(end);
  return file;
}

std::u16string Quoted(const std::u16string& text) { return u"\u201C" + text + u"\u201D"; }

[[noreturn]] void RaiseForKey(const std::string& key, const char* what) {
  throw AppError::Wide(u"设置" + Quoted(Utf8ToUtf16(key)) + Utf8ToUtf16(what));
}

// The value conversions of the file's own encoding.
class ValueCodec {
 public:
  ValueCodec(ConfigEncoding encoding, const AnsiCodec& ansi) : encoding_(encoding), ansi_(ansi) {}
  ConfigEncoding encoding() const { return encoding_; }

  std::u16string Widen(const std::string& bytes) const {
    return encoding_ == ConfigEncoding::kAnsi ? ansi_.widen(bytes) : Utf8ToUtf16(bytes);
  }
  AnsiWidener Widener() const {
    return [this](const std::string& bytes) { return Widen(bytes); };
  }

  // The value's bytes in the file; raises, naming the key, what cannot stand in a line.
  std::string Narrow(const std::string& key, const std::u16string& value) const {
    for (char16_t unit : value) {
      if (unit == u'\r' || unit == u'\n' || unit == 0) RaiseForKey(key, "的值不能含有换行符。");
    }
    std::string bytes;
    if (encoding_ != ConfigEncoding::kAnsi) {
      bytes = Utf16ToUtf8(value);
      if (Utf8ToUtf16(bytes) == value) return bytes;
    } else if (ansi_.narrow(value, bytes)) {
      return bytes;
    }
    // Name the first character that the encoding lacks.
    for (size_t i = 0; i < value.size(); ++i) {
      const bool pair = value[i] >= 0xD800 && value[i] <= 0xDBFF && i + 1 < value.size();
      const std::u16string character = value.substr(i, pair ? 2 : 1);
      std::string ignored;
      const bool fits = encoding_ == ConfigEncoding::kAnsi
                            ? ansi_.narrow(character, ignored)
                            : Utf8ToUtf16(Utf16ToUtf8(character)) == character;
      if (!fits) {
        throw AppError::Wide(u"设置" + Quoted(Utf8ToUtf16(key)) + u"里的" + Quoted(character) +
                             u"无法写进配置文件：文件的编码里没有这个字。");
      }
      if (pair) ++i;
    }
    RaiseForKey(key, "的值无法写进配置文件。");
  }

 private:
  ConfigEncoding encoding_;
  const AnsiCodec& ansi_;
};

// What one line of the file is to the reader.
enum class LineKind { kOther, kBroken, kSlot, kRule };

struct LineInfo {
  LineKind kind = LineKind::kOther;
  std::string key;
  int slot = 0;                         // kSlot, and a broken line of a slot: 1 to 6
  bool is_switch = false;               // "hotkey_switch"
  TMyHotKey hot_key;                    // kSlot: the combination the line sets
  int rule = -1;                        // the key's index into ConfigKeyRules(), refused lines too
  std::vector<std::u16string> entries;  // kRule of a list key: the entries the line adds
};

// The lines of one key, which the writer edits together: a slot's lines but the switch's,
// the switch's, or one rule's (refused lines too). Group 0 is the lines of no key.
constexpr int kSwitchGroup = kHotKeySlotCount + 1;
int SlotGroup(int slot) { return slot; }
int RuleGroup(size_t rule) { return kSwitchGroup + 1 + static_cast<int>(rule); }
int GroupCount() { return RuleGroup(ConfigKeyRules().size()); }
int GroupOf(const LineInfo& line) {
  if (line.is_switch) return kSwitchGroup;
  if (line.slot != 0) return SlotGroup(line.slot);
  return line.rule >= 0 ? RuleGroup(static_cast<size_t>(line.rule)) : 0;
}

const FormSettings& DefaultSettings() {
  static const FormSettings defaults;
  return defaults;
}

// `alone` is any settings, which `on_alone` applies lines to, made the defaults again before
// the line is applied: an assignment keeps their buffers, which a new FormSettings for every
// line would not. A line that applies alone is applied to `lenient` too, which reads the file
// as the settings window does.
LineInfo Classify(std::string_view text, const AnsiWidener& widen, ConfigEncoding encoding,
                  FormSettings& alone, ConfigReader& on_alone, ConfigReader& lenient) {
  LineInfo info;
  std::string value;
  SplitConfigLine(text, widen, encoding, info.key, value);
  const ConfigKey what = ClassifyConfigKey(info.key);
  info.slot = what.slot;
  info.is_switch = what.kind == ConfigKey::kSwitch;
  info.rule = what.rule;
  // A key the reader does not know it passes over: nothing to apply, nothing to refuse.
  if (what.kind == ConfigKey::kOther) return info;
  alone = DefaultSettings();
  if (!on_alone.TryApplyConfigValue(what, info.key, value)) {
    info.kind = LineKind::kBroken;
    return info;
  }
  // A line refused only after the others changes nothing either.
  lenient.TryApplyConfigValue(what, info.key, value);
  if (what.kind != ConfigKey::kRule) {
    info.kind = LineKind::kSlot;
    info.hot_key = alone.HotKey(info.slot);
    return info;
  }
  const KeyRule& rule = ConfigKeyRules()[static_cast<size_t>(info.rule)];
  info.kind = LineKind::kRule;
  if (rule.values != nullptr && rule.shape != KeyShape::kSingle) {
    rule.values(DefaultSettings(), info.entries);
    const auto before = static_cast<std::ptrdiff_t>(info.entries.size());
    rule.values(alone, info.entries);
    info.entries.erase(info.entries.begin(), info.entries.begin() + before);
  }
  return info;
}

// Every line of the file as the reader takes it alone, in the file's encoding, and the
// settings the file gives (`old`) as the settings window reads it, where a refused line
// changes nothing. A line refused alone is refused after any other lines too (no key's check
// grows more lenient as lines are applied), so the lenient read need not try it again; the
// read-back check still tries every line.
std::vector<LineInfo> ClassifyLines(const FileLines& file, const AnsiCodec& ansi,
                                    ConfigEncoding encoding, FormSettings& old) {
  const ValueCodec read(encoding, ansi);
  const AnsiWidener widen = read.Widener();
  FormSettings alone;
  ConfigReader on_alone(alone, widen, encoding), lenient(old, widen, encoding);
  std::vector<LineInfo> infos;
  infos.reserve(file.lines.size());
  for (const auto& line : file.lines) {
    infos.push_back(Classify(line.first, widen, encoding, alone, on_alone, lenient));
  }
  return infos;
}

bool EntriesAt(const std::vector<std::u16string>& list, size_t at,
               const std::vector<std::u16string>& entries) {
  if (at + entries.size() > list.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (list[at + i] != entries[i]) return false;
  }
  return true;
}

bool HasNonAscii(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The edits to the file's lines, made in one go once every key has had its say. The old lines
// are read in the file's encoding, new values written in `write_encoding`.
class Rewrite {
 public:
  // `infos` are the file's lines as ClassifyLines takes them.
  Rewrite(const FileLines& file, const std::vector<LineInfo>& infos, const AnsiCodec& ansi,
          ConfigEncoding write_encoding)
      : file_(file), codec_(write_encoding, ansi), infos_(infos) {
    edits_.resize(infos_.size());
    // Each key's lines in file order, found once: a key's edits look at its own lines only.
    group_start_.assign(static_cast<size_t>(GroupCount()) + 1, 0);
    for (const LineInfo& info : infos_) ++group_start_[static_cast<size_t>(GroupOf(info)) + 1];
    for (size_t g = 1; g < group_start_.size(); ++g) group_start_[g] += group_start_[g - 1];
    group_lines_.resize(infos_.size());
    std::vector<size_t> next(group_start_.begin(), group_start_.end() - 1);
    for (size_t i = 0; i < infos_.size(); ++i) {
      group_lines_[next[static_cast<size_t>(GroupOf(infos_[i]))]++] = i;
    }
  }

  const ValueCodec& codec() const { return codec_; }

  // The key's lines (a group of GroupOf), in file order.
  std::span<const size_t> Lines(int group) const {
    const auto g = static_cast<size_t>(group);
    return std::span<const size_t>(group_lines_)
        .subspan(group_start_[g], group_start_[g + 1] - group_start_[g]);
  }
  // The last line the reader applies for the key, and the last line of the key at all.
  std::optional<size_t> LastApplied(int group) const {
    const auto lines = Lines(group);
    for (size_t n = lines.size(); n-- > 0;) {
      if (infos_[lines[n]].kind != LineKind::kBroken) return lines[n];
    }
    return std::nullopt;
  }
  std::optional<size_t> LastOfKey(int group) const {
    const auto lines = Lines(group);
    return lines.empty() ? std::nullopt : std::optional<size_t>(lines.back());
  }
  const LineInfo& info(size_t line) const { return infos_[line]; }

  void Replace(size_t line, const std::string& value) {
    const std::string_view text = file_.lines[line].first;
    size_t indent = 0;
    while (indent < text.size() && static_cast<unsigned char>(text[indent]) <= 32) ++indent;
    edits_[line].text = std::string(text.substr(0, indent)) + infos_[line].key + "=" + value;
  }
  void Remove(size_t line) { edits_[line].removed = true; }
  void InsertBefore(size_t line, std::vector<std::string> texts) {
    for (auto& text : texts) edits_[line].before.push_back(std::move(text));
  }
  // After the line, or at the end of the file without one.
  void InsertAfter(std::optional<size_t> line, std::vector<std::string> texts) {
    auto& into = line ? edits_[*line].after : appended_;
    for (auto& text : texts) into.push_back(std::move(text));
  }

  // A single value: written in the key's last line, which is its applying line or a refused
  // line after it (where the start stopped reading), else added at the end; the key's other
  // refused lines become notes. The line written, none when added.
  std::optional<size_t> SetSingle(int group, const std::string& key, const std::string& value) {
    const std::optional<size_t> line = LastOfKey(group);
    if (line) {
      Replace(*line, value);
    } else {
      InsertAfter(std::nullopt, {key + "=" + value});
    }
    NoteRefused(group);
    return line;
  }

  // The refused lines of a key the settings change, as notes ("#" in front): they would stop
  // the reader at the next start. Refused lines of keys left alone stay as they are.
  void NoteRefused(int group) {
    for (const size_t i : Lines(group)) {
      if (infos_[i].kind == LineKind::kBroken && !edits_[i].text) {
        edits_[i].text = "#" + std::string(file_.lines[i].first);
      }
    }
  }

  // The refused lines left as they were, which the next read refuses again.
  std::vector<std::string_view> KeptRefused() const {
    std::vector<std::string_view> kept;
    for (size_t i = 0; i < infos_.size(); ++i) {
      if (infos_[i].kind == LineKind::kBroken && !edits_[i].text && !edits_[i].removed) {
        kept.emplace_back(file_.lines[i].first);
      }
    }
    return kept;
  }

  // Whether bytes of the old file outside ASCII stay in the text read: another encoding would
  // read them as other characters.
  bool KeepsNonAscii() const {
    for (size_t i = 0; i < infos_.size(); ++i) {
      if (edits_[i].removed) continue;
      // A rewritten line keeps its indent and key, a refused one all of its text.
      const bool rewritten = edits_[i].text && infos_[i].kind != LineKind::kBroken;
      if (HasNonAscii(rewritten ? infos_[i].key : file_.lines[i].first)) return true;
    }
    return false;
  }

  std::string Text() const {
    std::string_view line_end = kDefaultLineEnd;
    for (const auto& line : file_.lines) {
      if (!line.second.empty()) {
        line_end = line.second;
        break;
      }
    }
    std::vector<std::pair<std::string_view, std::string_view>> out;
    out.reserve(file_.lines.size() + appended_.size());
    auto add_new = [&](const std::vector<std::string>& texts) {
      for (const auto& text : texts) out.emplace_back(text, line_end);
    };
    for (size_t i = 0; i < file_.lines.size(); ++i) {
      add_new(edits_[i].before);
      if (!edits_[i].removed) {
        out.emplace_back(edits_[i].text ? std::string_view(*edits_[i].text) : file_.lines[i].first,
                         file_.lines[i].second);
      }
      add_new(edits_[i].after);
    }
    add_new(appended_);
    const bool ends_open = !file_.lines.empty() && file_.lines.back().second.empty();
    std::string bytes;
    size_t size = file_.mark.size() + line_end.size() + file_.tail.size();
    for (const auto& line : out)
      size += line.first.size() + std::max(line.second.size(), line_end.size());
    bytes.reserve(size);
    for (size_t i = 0; i < out.size(); ++i) {
      std::string_view end = out[i].second.empty() ? line_end : out[i].second;
      if (i + 1 == out.size() && ends_open) end = {};
      bytes += out[i].first;
      bytes += end;
    }
    // With the lines above it gone, a line may open the file like a byte order mark, and the
    // next start would read the whole file in another encoding: an empty line goes first.
    if (file_.mark.empty() && ReadByteOrderMark(bytes).encoding != TextEncoding::kUnmarked) {
      bytes.insert(0, line_end);
    }
    bytes.insert(0, file_.mark);
    bytes += file_.tail;
    return bytes;
  }

 private:
  struct Edit {
    std::optional<std::string> text;
    bool removed = false;
    std::vector<std::string> before, after;
  };
  const FileLines& file_;
  ValueCodec codec_;
  const std::vector<LineInfo>& infos_;
  std::vector<Edit> edits_;
  std::vector<std::string> appended_;
  // Group g's lines are group_lines_[group_start_[g]] up to group_start_[g + 1].
  std::vector<size_t> group_start_, group_lines_;
};

std::string HotKeyValue(const TMyHotKey& key, const std::string& config_key) {
  std::string text;
  if (!HotKeyConfigText(key, text)) {
    RaiseForKey(config_key,
                "的组合键无法写进配置文件：只能用 ctrl、alt、shift、win 加上 a 到 z、"
                "0 到 9、f1 到 f12、num0 到 num9、break 或 scroll_lock。");
  }
  return text;
}

void WriteSlot(Rewrite& rewrite, int slot, const TMyHotKey& key) {
  const std::string config_key = "hotkey" + std::to_string(slot);
  rewrite.SetSingle(SlotGroup(slot), config_key, HotKeyValue(key, config_key));
}

// Slot 6 and the name on the switch button: "hotkey_switch" sets both, a later slot-6 line
// ("hotkey6") the combination alone.
void WriteSwitch(Rewrite& rewrite, const FormSettings& old, const FormSettings& wanted) {
  const TMyHotKey& key = wanted.HotKey(kSwitchSlot);
  const std::u16string& name = wanted.FSwitchKeyName;
  if (SameHotKey(key, old.HotKey(kSwitchSlot)) && name == old.FSwitchKeyName) return;
  const int switch_group = kSwitchGroup;
  const int slot6_group = SlotGroup(kSwitchSlot);

  std::optional<size_t> switch_line = rewrite.LastApplied(switch_group);
  // Where the switch line stands: past the end of the file when appended.
  const size_t past_end = static_cast<size_t>(-1);
  size_t switch_at = switch_line ? *switch_line : 0;
  bool has_switch = switch_line.has_value();
  TMyHotKey from_switch = has_switch ? rewrite.info(*switch_line).hot_key : TMyHotKey();
  if (name != old.FSwitchKeyName) {
    const std::string bytes = rewrite.codec().Narrow("hotkey_switch", name);
    if (!TryParseHotKey(from_switch, bytes)) {
      throw AppError::Wide(u"切换键的名称" + Quoted(name) +
                           u"不是热键的写法：名称要像 break 或 ctrl+f12 这样写。");
    }
    const std::optional<size_t> written = rewrite.SetSingle(switch_group, "hotkey_switch", bytes);
    switch_at = written ? *written : past_end;
    has_switch = true;
  }
  const std::optional<size_t> slot_line = rewrite.LastApplied(slot6_group);
  const bool slot_line_counts =
      slot_line && (!has_switch || (switch_at != past_end && *slot_line > switch_at));
  TMyHotKey applied = DefaultSettings().HotKey(kSwitchSlot);
  if (slot_line_counts) {
    applied = rewrite.info(*slot_line).hot_key;
  } else if (has_switch) {
    applied = from_switch;
  }
  if (SameHotKey(applied, key)) {
    rewrite.NoteRefused(switch_group);
    return;
  }
  const std::string value = HotKeyValue(key, "hotkey6");
  if (slot_line_counts) {
    rewrite.Replace(*slot_line, value);
  } else if (has_switch) {
    rewrite.InsertAfter(switch_at == past_end ? std::nullopt : std::optional<size_t>(switch_at),
                        {"hotkey6=" + value});
  } else {
    rewrite.SetSingle(slot6_group, "hotkey6", value);
  }
  rewrite.NoteRefused(switch_group);
  rewrite.NoteRefused(slot6_group);
}

std::vector<std::string> ListLines(const KeyRule& rule, const std::vector<std::string>& entries) {
  if (entries.empty()) return {};
  if (rule.shape == KeyShape::kEntryPerLine) {
    std::vector<std::string> lines;
    for (const auto& entry : entries) lines.push_back(std::string(rule.key) + "=" + entry);
    return lines;
  }
  std::string line = std::string(rule.key) + "=";
  for (size_t i = 0; i < entries.size(); ++i) line += (i ? ";" : "") + entries[i];
  return {line};
}

// Entries keep their lines while they stand in the same order; entries that are new go in
// where they belong, lines whose entries are gone are removed.
void WriteList(Rewrite& rewrite, size_t rule_index, const std::vector<std::u16string>& wanted) {
  const KeyRule& rule = ConfigKeyRules()[rule_index];
  std::vector<std::string> bytes;
  for (const auto& entry : wanted) {
    if (rule.shape == KeyShape::kPieces &&
        (entry.empty() || entry.find(u';') != std::u16string::npos)) {
      RaiseForKey(rule.key, "的每一项都不能为空，也不能含有英文分号“;”。");
    }
    bytes.push_back(rewrite.codec().Narrow(rule.key, entry));
  }
  auto slice = [&bytes](size_t from, size_t to) {
    return std::vector<std::string>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(to));
  };
  size_t at = 0;
  const int group = RuleGroup(rule_index);
  const auto last = rewrite.LastOfKey(group);
  // A removed line since the last kept one: entries inserted next take its place.
  bool has_vacant = false;
  size_t vacant = 0;
  for (const size_t i : rewrite.Lines(group)) {
    if (rewrite.info(i).kind != LineKind::kRule) continue;
    const auto& entries = rewrite.info(i).entries;
    if (EntriesAt(wanted, at, entries)) {
      at += entries.size();
      has_vacant = false;
      continue;
    }
    size_t found = at + 1;
    while (found < wanted.size() && !EntriesAt(wanted, found, entries)) ++found;
    if (found < wanted.size()) {
      if (has_vacant) {
        rewrite.InsertAfter(vacant, ListLines(rule, slice(at, found)));
      } else {
        rewrite.InsertBefore(i, ListLines(rule, slice(at, found)));
      }
      at = found + entries.size();
      has_vacant = false;
    } else {
      rewrite.Remove(i);
      has_vacant = true;
      vacant = i;
    }
  }
  rewrite.InsertAfter(last, ListLines(rule, slice(at, wanted.size())));
  rewrite.NoteRefused(group);
}

// Raises, naming the key, when the new file would not give the settings asked for, or when
// the reader refuses a line other than the refused lines the file kept.
// Every line is tried here, the kept refused ones too: this check does not trust what the
// writer took the file's lines to be.
void CheckReadsBack(const std::string& bytes, const FormSettings& wanted, const ValueCodec& codec,
                    std::vector<std::string_view> kept_refused) {
  FormSettings read;
  ConfigReader reader(read, codec.Widener(), codec.encoding());
  for (const auto& line : CutLines(bytes).lines) {
    if (reader.TryApplyConfigLine(line.first)) continue;
    const auto kept = std::find(kept_refused.begin(), kept_refused.end(), line.first);
    if (kept != kept_refused.end()) {
      kept_refused.erase(kept);
      continue;
    }
    // Refused with nothing applied: applied again, it raises the line's error to quote.
    try {
      reader.ApplyConfigLine(line.first);
    } catch (const AppError& error) {
      const std::u16string reason = error.is_ansi() ? codec.Widen(error.ansi()) : error.wide();
      throw AppError::Wide(u"写出的配置文件读不回来，没有保存：" + reason);
    }
  }
  for (int slot = 1; slot <= kHotKeySlotCount; ++slot) {
    if (!SameHotKey(read.HotKey(slot), wanted.HotKey(slot))) {
      RaiseForKey("hotkey" + std::to_string(slot), "写进文件后读回来不一样，没有保存。");
    }
  }
  if (read.FSwitchKeyName != wanted.FSwitchKeyName) {
    RaiseForKey("hotkey_switch", "写进文件后读回来不一样，没有保存。");
  }
  std::vector<std::u16string> read_values, wanted_values;
  for (const KeyRule& rule : ConfigKeyRules()) {
    if (rule.values == nullptr) continue;
    rule.values(read, read_values);
    rule.values(wanted, wanted_values);
    if (read_values != wanted_values) {
      RaiseForKey(rule.key, "写进文件后读回来不一样（值的开头或末尾不能是空格），没有保存。");
    }
  }
}

}  // namespace

bool HotKeyConfigText(const TMyHotKey& key, std::string& text) {
  text.clear();
  if (key.VirtualKey == 0) return true;
  // Writable when the text reads back as the same key: a key or modifier without a name does
  // not.
  text = HotKeyText(key);
  TMyHotKey read;
  if (!TryParseHotKey(read, text)) return false;
  return read.Modifiers == key.Modifiers && read.VirtualKey == key.VirtualKey;
}

bool SameHotKey(const TMyHotKey& a, const TMyHotKey& b) {
  if (a.VirtualKey == 0 || b.VirtualKey == 0) return a.VirtualKey == b.VirtualKey;
  return a.VirtualKey == b.VirtualKey && a.Modifiers == b.Modifiers;
}

FormSettings ReadConfigLeniently(const std::string& file_bytes, const AnsiCodec& codec) {
  FormSettings settings;
  ReadConfigFileLeniently(file_bytes, settings, codec.widen);
  return settings;
}

namespace {

// The file's lines with the settings' edits, new values in `write_encoding`.
std::string Compose(const FileLines& file, const std::vector<LineInfo>& infos,
                    const FormSettings& old, const FormSettings& settings, const AnsiCodec& codec,
                    ConfigEncoding write_encoding, bool& keeps_non_ascii,
                    std::vector<std::string_view>& kept_refused) {
  Rewrite rewrite(file, infos, codec, write_encoding);
  for (int slot = 1; slot < kSwitchSlot; ++slot) {
    if (!SameHotKey(old.HotKey(slot), settings.HotKey(slot))) {
      WriteSlot(rewrite, slot, settings.HotKey(slot));
    }
  }
  WriteSwitch(rewrite, old, settings);
  const auto rules = ConfigKeyRules();
  std::vector<std::u16string> old_values, wanted;
  for (size_t r = 0; r < rules.size(); ++r) {
    if (rules[r].values == nullptr) continue;
    rules[r].values(old, old_values);
    rules[r].values(settings, wanted);
    if (wanted == old_values) continue;
    if (rules[r].shape == KeyShape::kSingle) {
      rewrite.SetSingle(RuleGroup(r), rules[r].key,
                        rewrite.codec().Narrow(rules[r].key, wanted.front()));
    } else {
      WriteList(rewrite, r, wanted);
    }
  }
  keeps_non_ascii = rewrite.KeepsNonAscii();
  kept_refused = rewrite.KeptRefused();
  return rewrite.Text();
}

}  // namespace

std::string WriteConfig(const std::string& file_bytes, const FormSettings& settings,
                        const AnsiCodec& codec) {
  const MarkedEncoding marked = ReadByteOrderMark(file_bytes);
  if (marked.odd_length) {
    throw AppError::Wide(
        u"配置文件是 UTF-16（Unicode）编码的，末尾却多出半个字，文件可能没有存完整；"
        u"设置写进去会丢掉它，没有保存。请先用记事本打开配置文件检查、重新保存，再保存设置。");
  }
  // A UTF-16 file is rewritten in its UTF-8 form and saved back as UTF-16, in its byte order;
  // any other file is worked on where it lies, not copied.
  const bool utf16 = marked.encoding == TextEncoding::kUtf16;
  const std::string utf8_form = utf16 ? ConfigBytesAsUtf8(file_bytes) : std::string();
  const std::string& old_bytes = utf16 ? utf8_form : file_bytes;
  const FileLines file = CutLines(old_bytes);
  const ConfigEncoding encoding = DetectConfigEncoding(old_bytes, codec.widen);
  FormSettings old;
  const std::vector<LineInfo> infos = ClassifyLines(file, codec, encoding, old);
  bool keeps_non_ascii = false;
  std::vector<std::string_view> kept_refused;  // views into old_bytes
  std::string bytes =
      Compose(file, infos, old, settings, codec, encoding, keeps_non_ascii, kept_refused);
  ConfigEncoding written = encoding;
  // How the next start reads the new bytes: worked out again only when they change.
  ConfigEncoding read_as = DetectConfigEncoding(bytes, codec.widen);
  // The next start chooses the encoding from the new bytes: code-page text that reads as
  // plausible UTF-8 would read as other characters.
  if (encoding == ConfigEncoding::kAnsi && read_as == ConfigEncoding::kUtf8) {
    if (keeps_non_ascii) {
      throw AppError::Wide(
          u"新写的字会让整个配置文件被当成 UTF-8 读，文件里原有的按系统代码页写的中文就会读错，"
          u"没有保存。请先用记事本把配置文件另存为 UTF-8，再保存设置。");
    }
    // Nothing of the old file but ASCII stays, which is the same in UTF-8.
    bytes = Compose(file, infos, old, settings, codec, ConfigEncoding::kUtf8, keeps_non_ascii,
                    kept_refused);
    read_as = DetectConfigEncoding(bytes, codec.widen);
    written = ConfigEncoding::kUtf8;
  }
  // UTF-8 without its mark that the next start would take for code-page text (what is left
  // reads better so) gets the mark, which the reader takes at its word.
  const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
  if (written == ConfigEncoding::kUtf8 && HasNonAscii(text) && read_as == ConfigEncoding::kAnsi) {
    bytes = kByteOrderMark + bytes;
    read_as = ConfigEncoding::kUtf8;  // the mark says so
  }
  CheckReadsBack(bytes, settings, ValueCodec(read_as, codec), kept_refused);
  return utf16 ? Utf8ConfigAsUtf16(bytes, marked.order) : bytes;
}

}  // namespace zuvikan
