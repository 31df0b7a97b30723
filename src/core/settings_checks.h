// The settings window's control ids, the checks of its hot key slots that need no system, and
// the settings it starts from.
#pragma once

#include <string>
#include <vector>

#include "core/config_reader.h"
#include "core/form_settings.h"

namespace zuvikan {

// Control ids of the settings window, shared with the tests that drive it. Save and cancel
// are the dialog's own IDOK (1) and IDCANCEL (2).
enum SettingsControlId : int {
  kSettingsHotKey = 1100,      // + slot - 1: the hot key control of slots 1 to 6
  kSettingsNoKey = 1110,       // + slot - 1: its "无" button
  kSettingsHotKeyMark = 1120,  // + slot - 1: the reason it was refused, beside it
  kSettingsSwitchName = 1130,
  kSettingsSwitchNameMark,
  kSettingsHira,
  kSettingsKata,
  kSettingsRandom,
  kSettingsReadingSource,
  kSettingsVariantRescue,
  kSettingsJapaneseForms,
  kSettingsCharset,
  kSettingsTargetExe,
  kSettingsTargetClass,
  kSettingsTargetTitle,
  kSettingsPickWindow,
  kSettingsPresets,
  kSettingsPresetsMark,
  kSettingsReadings,
  kSettingsReadingKanji,
  kSettingsReadingKana,
  kSettingsReadingAdd,
  kSettingsReadingRemove,
  kSettingsReadingMark,
  kSettingsNameForms,
  kSettingsTypingMessages,
  kSettingsPhrases,
  kSettingsWords,
  kSettingsWordFrom,
  kSettingsWordTo,
  kSettingsWordAdd,
  kSettingsWordRemove,
  kSettingsWordMark,
  kSettingsNotice,  // above the rest, when the file has lines it could not read
};

// The window's hot key rows: the six slots, then the roster's next and previous keys. A row's
// number is also its hot key identifier.
constexpr int kSettingsSlotCount = 8;
constexpr int kSwitchRow = 6;
TMyHotKey& RowHotKey(FormSettings& settings, int row);
const TMyHotKey& RowHotKey(const FormSettings& settings, int row);

// What each row types or does, as the window labels it.
const char16_t* SlotLabel(int slot);

struct SlotProblem {
  int slot;
  std::u16string reason;
};

// Rows the file cannot write, and rows set to the combination of another row; in row order.
std::vector<SlotProblem> CheckHotKeySlots(const FormSettings& settings);

// The preset names of the window's box, one a line: blank lines skipped, blanks at both ends
// of a name dropped. False, with `bad_line` set, for a name that holds the separator ";".
bool PresetNamesFromLines(const std::u16string& text, std::vector<std::u16string>& names,
                          std::u16string& bad_line);
// The box's text for the names it is filled with, one a line.
std::u16string PresetLines(const std::vector<std::u16string>& names);
// The box's names on saving: a box still as PresetLines(shown) filled it gives `shown` back as
// read, so that names with blanks around them, which its lines drop, are not written for a key
// the player did not change; else PresetNamesFromLines.
bool PresetNamesFromBox(const std::u16string& text, const std::vector<std::u16string>& shown,
                        std::vector<std::u16string>& names, std::u16string& bad_line);

// The configuration file as the settings window finds it on opening.
struct ConfigFileNow {
  bool present = false;       // false: no file of that name (a folder is none)
  std::string bytes;          // the whole file, when it could be read
  std::u16string read_error;  // why the file that is there could not be read; empty when it was
};

// What the settings window starts from, what it says on opening, and whether it may save.
struct SettingsWindowStart {
  FormSettings settings;
  std::u16string notice;        // the lines of the file it could not read; empty: none
  std::u16string save_refusal;  // empty: saving writes the file
};

// The file as it reads now (the defaults without one), so that hand edits made while the tool
// runs show in the window and saving keeps them. A line the reader refuses is passed over and
// the lines after it are read, and the notice names each such line by its number; a save leaves
// it as it is unless its key is changed. A file that cannot be read: the settings in use, and
// every save refused with why.
SettingsWindowStart StartSettingsWindow(const ConfigFileNow& file, const std::u16string& file_name,
                                        const FormSettings& in_use, const AnsiWidener& ansi);

}  // namespace zuvikan
