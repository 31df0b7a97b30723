// The stand-in input method registered as "MSIME.Japan" while a test uses it, and its script.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "driver.h"
#include "ime/ime_standin.h"

namespace {

// Registers the stand-in in HKEY_CLASSES_ROOT for the life of the object, so that other
// tests keep seeing no input method.
class StandInIme {
 public:
  // Values left by a run that ended early are wiped before registering, so each object starts with
  // an empty script.
  StandInIme() {
    RegDeleteTreeW(HKEY_CURRENT_USER, ime_standin::kScriptKey);
    Register();
  }
  // The registration goes first, then the script. The last call asks COM to unload libraries that
  // report themselves unused, through DllCanUnloadNow.
  ~StandInIme() {
    Unregister();
    RegDeleteTreeW(HKEY_CURRENT_USER, ime_standin::kScriptKey);
    CoFreeUnusedLibraries();
  }
  // COM follows these in order: the program name gives the class ID, and the class ID gives the
  // DLL's path.
  static void Register() {
    SetDefault(L"MSIME.Japan\\CLSID", ime_standin::kClassIdText);
    const std::wstring server =
        std::wstring(L"CLSID\\") + ime_standin::kClassIdText + L"\\InprocServer32";
    SetDefault(server, driver::BinDir() + L"\\" + ime_standin::kDllName);
    // Lets a single-threaded apartment create the object directly, without a proxy.
    SetValue(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Apartment");
  }
  static void Unregister() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"MSIME.Japan");
    RegDeleteTreeW(HKEY_CLASSES_ROOT,
                   (std::wstring(L"CLSID\\") + ime_standin::kClassIdText).c_str());
  }
  void Script(const wchar_t* name, DWORD value) {
    HKEY key = Key(HKEY_CURRENT_USER, ime_standin::kScriptKey);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
  }
  void Script(const wchar_t* name, const std::wstring& text) {
    SetValue(HKEY_CURRENT_USER, ime_standin::kScriptKey, name, text);
  }
  // A value never written reads as 0, the same as a recorded 0.
  DWORD Recorded(const wchar_t* name) {
    DWORD value = 0, size = sizeof(value);
    RegGetValueW(HKEY_CURRENT_USER, ime_standin::kScriptKey, name, RRF_RT_REG_DWORD, nullptr,
                 &value, &size);
    return value;
  }
  // The zeroed buffer makes a missing value read as empty. It has room for 1,023 characters and
  // the terminator.
  std::wstring RecordedText(const wchar_t* name) {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof(buffer);
    RegGetValueW(HKEY_CURRENT_USER, ime_standin::kScriptKey, name, RRF_RT_REG_SZ, nullptr, buffer,
                 &size);
    return buffer;
  }

 private:
  // Creates the key when it is missing. The caller closes it; a failure is reported to the test
  // and yields null.
  static HKEY Key(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    EXPECT_EQ(
        RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    return key;
  }
  // The size is in bytes and includes the terminator: "Apartment" has 9 characters, so (9 + 1) * 2
  // = 20 bytes.
  static void SetValue(HKEY root, const std::wstring& path, const wchar_t* name,
                       const std::wstring& text) {
    HKEY key = Key(root, path);
    EXPECT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  // A null value name means the key's default value, where COM looks for the class ID and the
  // server path.
  static void SetDefault(const std::wstring& path, const std::wstring& text) {
    SetValue(HKEY_CLASSES_ROOT, path, nullptr, text);
  }
};

}  // namespace
