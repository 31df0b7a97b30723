// The main form's configurable fields with their defaults.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hot_keys.h"
#include "core/own_readings.h"
#include "core/own_words.h"
#include "core/typing_form.h"
#include "core/variant_rescue.h"

namespace zuvikan {

extern const char16_t kDefaultTargetWindowClass[];  // "KOEI_NOBUNAGA_12_WINDOW"
extern const char16_t kDefaultTargetExe[];          // "Nobu12PK.exe"

// Where readings come from: the input method, the built-in reader, or the input method
// when it can be created and the built-in reader otherwise.
enum class ReadingSource { kAuto, kIme, kBuiltin };

struct FormSettings {
  FormSettings();
  // Slots 1 to kHotKeySlotCount.
  TMyHotKey& HotKey(int slot) { return FHotKeys[static_cast<size_t>(slot - 1)]; }
  const TMyHotKey& HotKey(int slot) const { return FHotKeys[static_cast<size_t>(slot - 1)]; }

  std::array<TMyHotKey, kHotKeySlotCount> FHotKeys;
  bool FDefaultHira = true;
  bool FDefaultRandom = false;
  std::u16string FSwitchKeyName = u"break";
  std::u16string FTargetExe;
  std::u16string FTargetWindowClass;
  std::u16string FTargetWindowText;
  // Preset names for edText1's menu, in file order.
  std::vector<std::u16string> PresetNames;
  ReadingSource FReadingSource = ReadingSource::kAuto;
  // Opt-in conversion behaviours; off, the conversion is the two attempts alone.
  bool FVariantRescue = false;
  bool FJapaneseForms = false;
  bool FNameForms = false;  // name parts as the names dictionary writes them
  bool FPhrases = false;    // biographies cut into phrases before their characters map
  Charset FCharset = Charset::kCp932;
  // The player's own readings ("reading=" lines), in file order; the reader looks here first.
  std::vector<OwnReading> FOwnReadings;
  // The player's own words ("word=" lines), in file order: each text becomes what it says.
  std::vector<TextPair> FOwnWords;
  // A roster to open at start-up ("roster="), as written: relative paths are from the exe's
  // folder. Empty: none.
  std::u16string FRoster;
  // Registered only while a roster is open: load the next or the previous row.
  TMyHotKey FRosterNext;
  TMyHotKey FRosterPrev;
  // While a roster is open: a strip in front of the game names the general after each step and
  // each typed slot ("game_notice").
  bool FGameNotice = true;
  // The form of the hot keys' WM_CHAR messages ("typing_messages").
  TypingMessages FTypingMessages = TypingMessages::kAuto;
};

// The conversion options the settings ask for, with the data they use; the names dictionary is
// given only where name_forms asks for it, the phrase tables only where phrases does.
TranslateOptions ConvertOptionsOf(const FormSettings& settings, const VariantData* variants,
                                  const NameDictionary* names,
                                  const PhraseTables* phrases = nullptr);

}  // namespace zuvikan
