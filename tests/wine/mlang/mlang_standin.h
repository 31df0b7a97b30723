// What the stand-in charset converter and the tests that script it agree on.
#pragma once

#include <windows.h>

namespace mlang_standin {

// The class the program creates its converter from, and its registry form.
inline constexpr CLSID kClassId = {
    0xD66D6F99, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};
inline constexpr wchar_t kClassIdText[] = L"{D66D6F99-CDAA-11D0-B822-00C04FC9B31F}";
inline constexpr wchar_t kDllName[] = L"zuvikan_mlang.dll";

// Under HKEY_CURRENT_USER. Script values (DWORD), read at each call:
//   NoInterface (1: the object offers IUnknown alone), InitializeStatus (what Initialize
//   returns), FailUnit (the UTF-16 unit whose conversion fails; 0: every unit), FailCall
//   (which call for that unit fails: 1 the sizing call, 2 the call with the buffer; 0: none),
//   FailStatus (what that call returns; a status that is no failure comes after the work).
// Records: Initialize (text "source,destination,property" of the last call), and the
//   counters Creates and Releases (objects made, and objects whose last reference went).
inline constexpr wchar_t kScriptKey[] = L"Software\\ZuvikanTest\\MLangStandIn";

}  // namespace mlang_standin
