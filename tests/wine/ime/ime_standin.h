// What the stand-in input method and the tests that script it agree on.
#pragma once

#include <windows.h>

namespace ime_standin {

// {6A3C1E52-9B7D-4C1E-8F25-3D0B7A9E4C61}
inline constexpr CLSID kClassId = {
    0x6A3C1E52, 0x9B7D, 0x4C1E, {0x8F, 0x25, 0x3D, 0x0B, 0x7A, 0x9E, 0x4C, 0x61}};
inline constexpr wchar_t kClassIdText[] = L"{6A3C1E52-9B7D-4C1E-8F25-3D0B7A9E4C61}";
inline constexpr wchar_t kDllName[] = L"zuvikan_ime.dll";

// Under HKEY_CURRENT_USER. Script values, read at each call:
//   Output (text), Cch (DWORD, cchOutput; the output's length when absent),
//   NoBlock (DWORD 1: succeed without a result block), Status, OpenStatus, CloseStatus
//   (DWORD statuses to return).
// Records, written at each call: Request, Mode, InputLength (DWORD), Input (text),
//   InfoGiven (DWORD 1 when per-character information was asked for), ResultPreset (DWORD 1
//   when the result pointer was not nil on entry), Block (DWORD, the address of the result
//   block handed out; 0 when none was), and the counters Opens, Closes, Releases
//   (objects whose last reference went).
inline constexpr wchar_t kScriptKey[] = L"Software\\ZuvikanTest\\ImeStandIn";

}  // namespace ime_standin
