// Switching between the tool and the game.
#include "win32/ZuvikanMain.h"

namespace zuvikan {

// In progress: the switch is being built.
bool TMainForm::IsSelfForeground() const { return false; }
void TMainForm::SwitchForeWindow() {}
void TMainForm::btnSwitchForeWndClick() { SwitchForeWindow(); }

}  // namespace zuvikan
