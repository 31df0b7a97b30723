// The configuration file and the preset menu of edText1.
#include "win32/ZuvikanMain.h"

namespace zuvikan {

// In progress: the configuration reader is being built.
void TMainForm::LoadConfig() {}
void TMainForm::AddPresetMenuItems() {}
void TMainForm::PresetMenuClick(UINT) {}
bool TMainForm::ShowPresetMenu(HWND, LPARAM) { return false; }

}  // namespace zuvikan
