// The main form: its window and controls, start-up and shutdown, and its handlers.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "core/form_settings.h"
#include "core/jis_translate.h"
#include "core/main_form_layout.h"
#include "core/result_display.h"

namespace zuvikan {

class Win32TextServices;

// Constant strings of the main unit.
extern const wchar_t LineBreak[];
extern const wchar_t kMainFormClassName[];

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
  HWND Control(const char* name) const;
  const char* ControlName(HWND control) const;
  std::u16string ControlText(HWND control) const;
  void SetControlText(HWND control, const std::u16string& text);
  void SetFontColor(HWND control, TColor color);
  void MoveFocusByTab(bool backwards);

  // Start-up and shutdown.
  void FormShow();
  void FormClose();
  // Returns the character to pass on; 0 swallows it.
  wchar_t FormKeyPress(wchar_t key);

  // The convert command and the result boxes' colours.
  void btnTranslateClick();
  void ResetColor(HWND box);
  // The substitutions of the variant rescue, shown when the mouse rests on the box.
  void SetResultTip(HWND box, const std::u16string& tip);
  void edTranslated1Change();
  void edTranslated2Change();
  void edKata1Change();
  void edKata2Change();
  void memTranslated3Change();

  // Configuration and the preset menu.
  void LoadConfig();
  // Appends an item for each preset name the configuration added since the last call.
  void AddPresetMenuItems();
  void PresetMenuClick(UINT item_id);
  bool ShowPresetMenu(HWND target, LPARAM point);

  // The reading boxes' menu of candidates; false for any other control.
  bool ShowCandidateMenu(HWND target, LPARAM point);
  void ChooseCandidate(HWND box, const std::u16string& reading);

  // Hot keys and typing.
  void RegisterHotKeys();
  void UnregisterHotKeys();
  void WMHotKey(WPARAM slot);
  enum class SendResult { kTaken, kTimeout, kWindowGone };
  // Whether the target took the character in time (the failures are traced).
  SendResult SendCharacter(HWND target, char16_t unit);
  // Tells the user while the game is in front, without taking its focus.
  void NotifyInBackground(const std::wstring& notice);
  void ShowPendingNotice();

  // Switching between the tool and the game.
  bool IsSelfForeground() const;
  void SwitchForeWindow();
  void btnSwitchForeWndClick();

  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  HBRUSH window_brush_ = nullptr;
  std::map<std::string, HWND> controls_;
  std::map<HWND, TColor> font_colors_;
  HWND result_tips_ = nullptr;  // one tooltip window for the result boxes, made at first use
  std::unique_ptr<Win32TextServices> services_;

  FormSettings settings_;
  TJISTranslate FTranslate1;
  TJISTranslate FTranslate2;
  TJISTranslate FTranslate3;
  bool FUpdating = false;
  // The control to give the focus back to when the window is activated again.
  HWND focus_on_deactivation_ = nullptr;

  // Preset menu: Edit1PM with its items by command id, in file order; attached to edText1
  // once it has items.
  HMENU Edit1PM = nullptr;
  std::map<UINT, TMyTntMenuItem> preset_items_;
  bool preset_menu_attached_ = false;
  // A notice for the user, kept until the tool is next brought to the front.
  std::wstring pending_notice_;
};

}  // namespace zuvikan
