// The main form: its window and controls, start-up and shutdown, and its handlers.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/convert_general.h"
#include "core/form_settings.h"
#include "core/jis_translate.h"
#include "core/main_form_layout.h"
#include "core/marker_confirmation.h"
#include "core/result_display.h"
#include "core/result_pieces.h"
#include "core/roster_export.h"
#include "core/typing_plan.h"
#include "win32/system_hot_key_table.h"

namespace zuvikan {

class Win32TextServices;
class RosterController;
class RosterWindow;
class GameNoticeWindow;
struct RosterListItem;

// Constant strings of the main unit.
extern const wchar_t LineBreak[];
extern const wchar_t kMainFormClassName[];

// The folder of the running executable, with its final separator.
std::wstring ExecutableFolder();

// The game's window: a process running `exe` gates the search for a top-level window of
// `window_class` (and `title`, when not empty); null when either is missing.
HWND FindTargetWindow(const std::u16string& exe, const std::u16string& window_class,
                      const std::u16string& title);

// Unit initialisation and finalisation: the hot key name table, the kana pool.
void InitializeMainUnit();
void FinalizeMainUnit();

// One preset item of Edit1PM: choosing it puts PresetText into edText1.
struct TMyTntMenuItem {
  UINT Id = 0;
  std::u16string PresetText;
};

class TMainForm {
 public:
  TMainForm();
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Creates the window (hidden) and its controls with their design settings.
  void CreateWindowAndControls(HINSTANCE instance);
  // Runs FormShow (errors reported, the rest skipped), then centres and shows the window.
  void ShowMainWindow();
  // The form's key preview: true when the message was handled and must not be dispatched.
  bool PreTranslateMessage(MSG& msg);
  HWND Handle() const { return handle_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void HandleCommand(int id, int code);
  HWND Control(ControlId id) const { return GetDlgItem(handle_, static_cast<int>(id)); }
  // The layout row of a child control; null for any other window.
  const ControlSpec* LayoutOfWindow(HWND control) const;
  std::u16string ControlText(HWND control) const;
  void SetControlText(HWND control, const std::u16string& text);
  void SetFontColor(HWND control, TColor color);
  void MoveFocusByTab(bool backwards);
  // Gives a control the focus. A single-line box's text is selected first, as the form's edit
  // boxes select theirs when they take the focus, so that the next name typed replaces it.
  void FocusControl(ControlId id);
  void FitHelpText();

  // Start-up and shutdown.
  void FormShow();
  void FormClose();
  // Returns the character to pass on; 0 swallows it.
  wchar_t FormKeyPress(wchar_t key);

  // The convert command and the result boxes' colours.
  void btnTranslateClick();
  // The command's conversion of `general` into the result boxes, without moving the focus (a
  // roster row loads so from the game); raises its failure once the boxes before it are shown.
  const ConvertedGeneral& ConvertBoxes(const RosterRow& general);
  // The settings with the form's choice of script and randomness.
  GeneralSettings ConvertSettings() const;
  // Once the window waits for input: what the first convert would load, loaded ahead.
  void WarmUpFirstConvert();
  // A result box edited by the user: its colour goes back to normal.
  void ResetColor(HWND box);
  // The substitutions of the variant rescue, shown when the mouse rests on the box.
  void SetResultTip(HWND box, const std::u16string& tip);

  // The biography's result (form_long_result.cpp). One too long to show at once goes into
  // memTranslated3 piece by piece, the window answering between two, the caption saying how far;
  // a new convert replaces what is left of it.
  void ShowBiographyResult();
  // The caption says a long biography converts, before its conversion starts.
  void AnnounceLongConversion(size_t units);
  void ShowNextResultPiece();
  // The next piece into the box, or all that is left with `rest`; true once the result is whole.
  bool AppendResultPiece(bool rest);
  // The rest goes in at once, and the box is kept with a loaded roster row.
  void ResultEditedWhileShown(WPARAM run);
  // Whatever reads the box (a hot key typing it, the player's edit kept with a roster row)
  // gets all of it: the rest goes in now.
  void FinishResultPieces(bool players_edit = false);
  // The window's caption; while a long result shows, with how far it is.
  void SetCaption(const std::u16string& caption);
  void ShowCaption();
  std::u16string RestingCaption() const;

  // Configuration and the preset menu.
  void LoadConfig();
  // Appends an item for each preset name the configuration added since the last call.
  void AddPresetMenuItems();
  void PresetMenuClick(UINT item_id);
  bool ShowPresetMenu(HWND target, LPARAM point);

  // The settings window, and putting what it saved in use.
  void OpenSettings();
  void ApplySettings();
  // The switch button's caption names the switch key in place of its "%s".
  void ShowSwitchKeyName();

  // The reading boxes' menu of candidates; false for any other control.
  bool ShowCandidateMenu(HWND target, LPARAM point);
  void ChooseCandidate(HWND box, const std::u16string& reading);

  // Typing.
  void WMHotKey(WPARAM slot);
  enum class SendResult { kTaken, kTimeout, kWindowGone };
  // Whether the target took the message in time (the failures are traced): a Shift-JIS byte
  // as an 8-bit WM_CHAR with `ansi`, else a UTF-16 unit.
  SendResult SendCharacter(HWND target, unsigned value, bool ansi);
  // Types a plan's messages into `target`, each after the last was taken; the switch key or the
  // slot's own key stops it between two characters, other hot keys wait until it is done.
  void TypePlan(int slot, const HotKeyPlan& plan, HWND target);
  bool StopRequested(int slot, std::vector<MSG>& later);
  // Tells the user while the game is in front, without taking its focus (form_notice.cpp).
  void NotifyInBackground(const std::wstring& notice);
  void ShowPendingNotice();
  // A warning: in a box while the tool is in front, else from the game, without taking its
  // focus; none for an empty text.
  void WarnPlayer(const std::u16string& warning);

  // The system menu's own items (system_menu.cpp); true when the command was one of them.
  void AddSystemMenuItems();
  bool SystemMenuCommand(WPARAM command);

  // The roster (form_roster.cpp): opened by a drop, the system menu or the configuration.
  void InitRoster();
  void DropFiles(HDROP drop);
  void ChooseRosterFile();
  void OpenConfiguredRoster();
  // A second roster replaces the first; one that cannot be read changes nothing.
  void OpenRoster(const std::u16string& path);
  bool MayReplaceInputBoxes();
  void CloseRoster();
  // True when the hot key was one of the roster's.
  bool RosterHotKey(WPARAM id);
  void StepRoster(bool forward);
  // The row's texts into edText1-3, the convert command, then the row's own readings.
  void LoadRosterRow(size_t index);
  void ShowRosterPosition(bool at_end);
  // A typing hot key typed something while a row was loaded.
  void RosterSlotTyped(int slot);
  // A result box was edited: while a roster row is loaded, the edit is kept with the row.
  void RosterResultEdited(ControlId box);
  void RosterRowReconverted();
  // The strip in front of the game after a roster step or a typed slot (game_notice).
  void ShowGameNotice();
  RosterExportRow ShownRosterRow(size_t index);
  void SaveRosterProgress();
  RosterListItem RosterListRow(size_t index);
  void ExportRoster();
  void ExportStep();

  // Switching between the tool and the game.
  bool IsSelfForeground() const;
  void SwitchForeWindow();
  void btnSwitchForeWndClick();

  HWND handle_ = nullptr;
  SystemHotKeyTable hot_keys_;  // the window's registrations
  HFONT font_ = nullptr;
  HFONT help_font_ = nullptr;  // memDesc's, where the form's is too wide for its lines
  HBRUSH window_brush_ = nullptr;
  std::map<HWND, TColor> font_colors_;
  HWND result_tips_ = nullptr;  // one tooltip window for the result boxes, made at first use
  std::unique_ptr<Win32TextServices> services_;

  FormSettings settings_;
  // The last convert command's results and reading candidates.
  ConvertedGeneral FConverted;
  bool FUpdating = false;
  // What is left of a long biography result to show, and the number of its run: a posted edit
  // of an earlier run is dropped.
  std::optional<ResultPieces> result_pieces_;
  WPARAM result_pieces_run_ = 0;
  std::u16string resting_caption_;  // empty: the design caption
  // The control to give the focus back to when the window is activated again.
  HWND focus_on_deactivation_ = nullptr;

  // Preset menu: Edit1PM with its items by command id, in file order; attached to edText1
  // once it has items.
  HMENU Edit1PM = nullptr;
  std::map<UINT, TMyTntMenuItem> preset_items_;
  bool preset_menu_attached_ = false;
  // A notice for the user, kept until the tool is next brought to the front.
  std::wstring pending_notice_;
  // A roster's text with the marker is typed on its key's second press.
  MarkerConfirmation marker_confirmation_;

  // The open roster and its window; none while no roster is open.
  std::unique_ptr<RosterController> roster_;
  std::unique_ptr<RosterWindow> roster_window_;
  std::unique_ptr<GameNoticeWindow> game_notice_;  // made at its first showing
  // While the settings window is open, every hot key is released; it gives them back as it
  // closes, a roster opened meanwhile included.
  bool settings_open_ = false;
  // A settings file saved in this run: its ".bak" holds the file as it was before the first
  // save, which later saves leave alone.
  bool settings_saved_ = false;
};

// Posted messages of the main form (WM_APP itself asks for menus).
constexpr UINT kShowNoticeMessage = WM_APP + 1;
constexpr UINT kOpenConfiguredRosterMessage = WM_APP + 2;
constexpr UINT kCloseRosterMessage = WM_APP + 3;
constexpr UINT kExportStepMessage = WM_APP + 4;
// The player edited a long result's box while it was shown; wParam: the result's run.
constexpr UINT kResultEditedMessage = WM_APP + 5;
// A one-shot timer: the system posts WM_TIMER only when no other message waits, so the
// warm-up never delays the first paint or the player's first key.
constexpr UINT_PTR kWarmUpTimer = 1;
// A long result's next piece, for the same reason: the player's keys, clicks and the painting
// come first.
constexpr UINT_PTR kResultPieceTimer = 2;

}  // namespace zuvikan
