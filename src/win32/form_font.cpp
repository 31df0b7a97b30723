// The font of the tool's windows.
#include "win32/form_font.h"

#include "core/main_form_layout.h"
#include "core/utf.h"
#include "win32/wide.h"

namespace zuvikan {

// Creates a new GDI font on each call, converting the layout's UTF-8 face name to a temporary wide
// string that lives until CreateFontW returns.
HFONT FormFont(int height) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE,
                     ToW(Utf8ToUtf16(kMainFormSpec.font_name_utf8)).c_str());
}

}  // namespace zuvikan
