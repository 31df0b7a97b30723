// Hot key names and hot key text.
#include "core/hot_keys.h"

#include "core/errors.h"
#include "core/split.h"

namespace zuvikan {

// Turns hot key texts into modifier bits and a key code, and back again. The table maps names to
// entries in both directions, and BuildHotKeyNames must have filled it before names can be read or
// written. Parsing trims the text, cuts it at "+", and looks each token up in the table first and
// as a hexadecimal code second. Writing asks the table for the key's name and falls back to that
// same hexadecimal form. Without a table only hexadecimal tokens are recognized.
std::unique_ptr<THotKeyList> HotKeyNames;

void THotKeyList::AddKey(const std::string& name, uint16_t modifiers, uint16_t virtual_key) {
  auto entry = std::make_unique<TMyHotKey>();
  entry->Modifiers = modifiers;
  entry->VirtualKey = virtual_key;
  // Both indexes store the position the entry is about to take, so they must be filled before the
  // append below changes the size.
  index_.emplace(name, FNames.size());
  if (modifiers == 0) key_names_.emplace(virtual_key, FNames.size());  // an earlier name stays
  FNames.emplace_back(name, std::move(entry));
}

void THotKeyList::AddModifier(const std::string& name, uint16_t modifiers) {
  AddKey(name, modifiers, 0);
}

void THotKeyList::AddVirtualKey(const std::string& name, uint16_t virtual_key) {
  AddKey(name, 0, virtual_key);
}

const TMyHotKey* THotKeyList::FindKey(const std::string& name) const {
  // Of duplicate names, the first added wins.
  const TMyHotKey* found = nullptr;
  size_t found_index = 0;
  auto range = index_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) {
    // Equal names come out of the hash index in no promised order, so the lowest position decides
    // which was added first.
    if (found == nullptr || it->second < found_index) {
      found_index = it->second;
      found = FNames[it->second].second.get();
    }
  }
  return found;
}

// The pointer leads into the list's own storage, so adding another name may invalidate it.
const std::string* THotKeyList::NameOfKey(uint32_t virtual_key) const {
  const auto found = key_names_.find(virtual_key);
  return found == key_names_.end() ? nullptr : &FNames[found->second].first;
}

void BuildHotKeyNames() {
  HotKeyNames = std::make_unique<THotKeyList>();
  THotKeyList& names = *HotKeyNames;
  names.AddModifier("ctrl", MOD_CONTROL_FLAG);
  names.AddModifier("alt", MOD_ALT_FLAG);
  names.AddModifier("win", MOD_WIN_FLAG);
  names.AddModifier("shift", MOD_SHIFT_FLAG);
  names.AddVirtualKey("scroll_lock", 0x91);
  names.AddVirtualKey("break", 0x13);
  // f1 is 112 and f12 is 123.
  for (int n = 1; n <= 12; ++n) names.AddVirtualKey("f" + std::to_string(n), 111 + n);
  for (char c = 'a'; c <= 'z'; ++c) names.AddVirtualKey(std::string(1, c), c - 'a' + 'A');
  for (char c = '0'; c <= '9'; ++c) names.AddVirtualKey(std::string(1, c), c);
  for (int n = 0; n <= 9; ++n) names.AddVirtualKey("num" + std::to_string(n), 96 + n);
  // The keys a roster is often stepped with; after the names above, so that those still win.
  static const struct {
    const char* name;
    uint16_t virtual_key;
  } kMoreKeys[] = {{"page_up", 0x21}, {"page_down", 0x22}, {"end", 0x23},   {"home", 0x24},
                   {"left", 0x25},    {"up", 0x26},        {"right", 0x27}, {"down", 0x28},
                   {"insert", 0x2D},  {"delete", 0x2E}};
  for (const auto& key : kMoreKeys) names.AddVirtualKey(key.name, key.virtual_key);
}

void FreeHotKeyNames() { HotKeyNames.reset(); }

namespace {

// A key without a name, as HotKeyText writes it: "0x" and two hexadecimal digits, 01 to FE.
bool HexVirtualKey(const std::string& token, uint16_t& virtual_key) {
  // The caller has already lower-cased the token, so "0x6B" arrives as "0x6b" and gives 6 * 16 +
  // 11 = 107.
  if (token.size() != 4 || token[0] != '0' || token[1] != 'x') return false;
  unsigned value = 0;
  for (char c : token.substr(2)) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  if (value == 0 || value == 0xFF) return false;
  virtual_key = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

bool LookupToken(std::string_view token, uint16_t& modifiers, uint16_t& virtual_key) {
  std::string lower(token);
  // Only ASCII letters change; bytes from 0x80 up pass through whatever the locale.
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const TMyHotKey* entry = HotKeyNames ? HotKeyNames->FindKey(lower) : nullptr;
  if (entry == nullptr) return HexVirtualKey(lower, virtual_key);
  // Modifiers accumulate over calls (4, then "ctrl", gives 6), but the key is overwritten, with 0
  // when the token is a modifier.
  modifiers = static_cast<uint16_t>(modifiers | (entry->Modifiers & 0xFFFF));
  virtual_key = static_cast<uint16_t>(entry->VirtualKey & 0xFFFF);
  return true;
}

std::string HotKeyText(const TMyHotKey& slot) {
  static const struct {
    uint32_t flag;
    const char* name;
  } kModifiers[] = {{MOD_CONTROL_FLAG, "ctrl"},
                    {MOD_ALT_FLAG, "alt"},
                    {MOD_SHIFT_FLAG, "shift"},
                    {MOD_WIN_FLAG, "win"}};
  std::string text;
  for (const auto& modifier : kModifiers) {
    if ((slot.Modifiers & modifier.flag) != 0) text += std::string(modifier.name) + "+";
  }
  if (const std::string* name = HotKeyNames ? HotKeyNames->NameOfKey(slot.VirtualKey) : nullptr) {
    return text + *name;
  }
  // Upper-case digits still read back, since LookupToken lower-cases first; 0x6B splits into 6 and
  // 11, written "6B".
  static const char kHex[] = "0123456789ABCDEF";
  return text + "0x" + kHex[(slot.VirtualKey >> 4) & 0xF] + kHex[slot.VirtualKey & 0xF];
}

// The bytes are compared as unsigned, or those from 0x80 up could count as negative and be cut
// off. A text of nothing but blanks gives an empty view.
std::string_view TrimControlView(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

std::string TrimControl(const std::string& text) { return std::string(TrimControlView(text)); }

bool TryParseHotKey(TMyHotKey& slot, std::string_view text) {
  uint16_t modifiers = 0;
  uint16_t chosen_key = 0;
  bool known = true;
  ForEachToken(TrimControlView(text), '+', [&](std::string_view token) {
    // Each token gets a fresh key, so that the 0 from a modifier cannot erase a key named earlier:
    // "num1+ctrl" keeps 97.
    uint16_t key = 0;
    // After one unknown token the rest are skipped without a lookup.
    if (!known || !LookupToken(token, modifiers, key)) {
      known = false;
      return;
    }
    if (key != 0) chosen_key = key;  // the last key named wins
  });
  if (!known) return false;
  // Written only once every token is known, which keeps a half-read text out of the slot.
  slot.Modifiers = modifiers;
  slot.VirtualKey = chosen_key;
  return true;
}

// The error stays 8-bit, as the text was read.
AppError HotKeyError(std::string_view text) {
  return AppError::Ansi("The hot key is not recognized: " + std::string(TrimControlView(text)));
}

void ParseHotKey(TMyHotKey& slot, const std::string& text) {
  if (!TryParseHotKey(slot, text)) throw HotKeyError(text);
}

}  // namespace zuvikan
