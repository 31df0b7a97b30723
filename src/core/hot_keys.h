// Hot key slots, the table of names a hot key text may use, and parsing a hot key text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors.h"

namespace zuvikan {

constexpr uint32_t MOD_ALT_FLAG = 1;
constexpr uint32_t MOD_CONTROL_FLAG = 2;
constexpr uint32_t MOD_SHIFT_FLAG = 4;
constexpr uint32_t MOD_WIN_FLAG = 8;

// The hot key slots, numbered from 1; the slot number is also the identifier given to the
// system. Slots 1 to kTypingSlotCount type a result box; kSwitchSlot switches windows.
constexpr int kTypingSlotCount = 5;
constexpr int kSwitchSlot = 6;
constexpr int kHotKeySlotCount = 6;

// One hot key slot; VirtualKey 0 means the slot is off and is never registered.
class TMyHotKey {
 public:
  uint32_t Modifiers = 0;
  uint32_t VirtualKey = 0;
};

// Names in insertion order with a hash index; names compare byte for byte.
class THotKeyList {
 public:
  THotKeyList() = default;
  virtual ~THotKeyList() = default;
  void AddKey(const std::string& name, uint16_t modifiers, uint16_t virtual_key);
  void AddModifier(const std::string& name, uint16_t modifiers);
  void AddVirtualKey(const std::string& name, uint16_t virtual_key);
  // The first entry stored under exactly that name (the list keeps ownership), or null.
  const TMyHotKey* FindKey(const std::string& name) const;
  size_t Count() const { return FNames.size(); }
  const std::string& NameAt(size_t index) const { return FNames[index].first; }
  const TMyHotKey& EntryAt(size_t index) const { return *FNames[index].second; }
  // The first name added for the key alone, without modifiers, or null.
  const std::string* NameOfKey(uint32_t virtual_key) const;

 private:
  std::vector<std::pair<std::string, std::unique_ptr<TMyHotKey>>> FNames;
  std::unordered_multimap<std::string, size_t> index_;
  std::unordered_map<uint32_t, size_t> key_names_;
};

// The program's single name table, built at start-up and freed at the end.
extern std::unique_ptr<THotKeyList> HotKeyNames;
void BuildHotKeyNames();
void FreeHotKeyNames();

// True when the lower-cased token is a name of the table, or a key written in hexadecimal
// ("0x22", as HotKeyText writes a key without a name); ORs its modifiers into `modifiers` and
// gives its key. Untouched outputs when false.
bool LookupToken(std::string_view token, uint16_t& modifiers, uint16_t& virtual_key);
// Sets the slot from a text like "ctrl+alt+num1", or raises "The hot key is not recognized: "
// with the trimmed text; the slot is untouched on error.
void ParseHotKey(TMyHotKey& slot, const std::string& text);
// The same without the error: false, the slot untouched, where ParseHotKey raises
// HotKeyError(text).
bool TryParseHotKey(TMyHotKey& slot, std::string_view text);
AppError HotKeyError(std::string_view text);

// The slot as a configuration line writes it, modifiers first in the order ctrl, alt, shift,
// win ("ctrl+alt+num1"); a key the name table lacks is written as its code ("0x6B").
std::string HotKeyText(const TMyHotKey& slot);

// Removes every byte of code 32 or less from both ends.
std::string TrimControl(const std::string& text);
// The same, as a view into `text`: for a look that keeps no copy.
std::string_view TrimControlView(std::string_view text);

}  // namespace zuvikan
