// The creator of the system's charset converter, and the constants it is used with.
#pragma once

#include <windows.h>
#include <mlang.h>

#include "win32/com_ref.h"

namespace zuvikan {

constexpr UINT kSourceCodePage = 1200;      // UTF-16, little-endian
constexpr UINT kDestinationCodePage = 932;  // Shift-JIS
// MLCONVCHARF_USEDEFCHAR: a character the destination cannot hold is written as "?".
constexpr DWORD kConversionProperty = 8;

extern const CLSID kClsidCMLangConvertCharset;
extern const IID kIidIMLangConvertCharset;

class CoMLangConvertCharset {
 public:
  // A new, uninitialised converter. Raises "<system text>, ClassID: {...}" when the class
  // cannot be created, "Interface not supported" when the object lacks the interface.
  static ComRef<IMLangConvertCharset> Create();
};

}  // namespace zuvikan
