// The settings window's layout as one table, as the main window has its own: read by the code
// that creates the controls and by the test that checks where they stand.
#pragma once

#include <string>
#include <vector>

namespace zuvikan {

enum class SettingsControlKind {
  kGroup,  // a frame with its caption
  kLabel,  // text, or a control's mark when it has an id
  kEdit,   // one line of text
  kMemo,   // lines of text, Enter included
  kCheckBox,
  kFirstRadio,  // the first of a group of radio buttons
  kRadio,       // the next one of its group
  kDropList,    // a list that drops down, its height the dropped list's
  kHotKey,      // the system's hot key control
  kButton,
  kDefaultButton,
  kReportList,   // rows and columns
  kSlotRows,     // stands for the hot key rows: each row of kSettingsSlotRow, once a row
  kPairSection,  // stands for a pair list's controls (kSettingsPairSection) from its list's id
};

struct SettingsControlSpec {
  SettingsControlKind kind;
  int id;  // a SettingsControlId, IDOK (1) or IDCANCEL (2); -1 for a frame or plain text
  int left, top, width, height;
  const char16_t* text;  // the design text; the settings' own values are set after
};

constexpr int kSettingsClientWidth = 1108;
constexpr int kSettingsClientHeight = 604;

// Every control in the order it is created, which is the tab order, the hot key rows expanded
// (a row's id is its control's for row 1 plus the row's number less one).
std::vector<SettingsControlSpec> SettingsDialogLayout();

// A pair list's column captions (the player's readings, kSettingsReadings, or words,
// kSettingsWords), which also label the two boxes under it.
struct SettingsPairColumns {
  const char16_t* left;
  const char16_t* right;
};
SettingsPairColumns PairColumnsOf(int list);

// The notice above the controls (a red label of the file's lines it could not read): how many
// lines its text takes at the dialog's font (a
// Chinese character as wide as two Latin ones), at most kSettingsNoticeMaxLines, and the
// band it takes, by which every other control sits lower.
constexpr int kSettingsNoticeMaxLines = 10;
int SettingsNoticeLines(const std::u16string& notice);
int SettingsNoticeBand(int lines);
// The notice's own label, of that many lines, at the top of its band.
SettingsControlSpec SettingsNoticeSpec(int lines);

}  // namespace zuvikan
