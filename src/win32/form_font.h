// The font of the tool's windows: the main form's face, which holds the Chinese captions.
#pragma once

#include <windows.h>

namespace zuvikan {

// The main form's font face at `height` (negative: the character height in pixels); the
// caller deletes it.
HFONT FormFont(int height);

}  // namespace zuvikan
