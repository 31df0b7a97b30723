// Hot key registration and typing into the game.
#include "win32/ZuvikanMain.h"

namespace zuvikan {

// In progress: registration and typing are being built.
void TMainForm::RegisterHotKeys() {}
void TMainForm::UnregisterHotKeys() {}
void TMainForm::WMHotKey(WPARAM) {}

}  // namespace zuvikan
