// What Zuvikan.exe and TypingCheck.exe carry besides their code: version block, icon, manifest,
// static runtime.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver.h"

namespace {

// Each program that ships: the typing check runs alone beside the tool, as the tool does.
class ResourcesTest : public testing::TestWithParam<const wchar_t*> {
 protected:
  // The name is appended as it is, so BinDir() has to end in a path separator.
  std::wstring ExePath() const { return driver::BinDir() + GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Programs, ResourcesTest,
                         testing::Values(L"Zuvikan.exe", L"TypingCheck.exe"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                           // GoogleTest allows no dot in a test name, so the file name itself
                           // cannot serve. The index follows the order of Values above; a third
                           // program would need a name of its own here, as names must be unique.
                           return info.index == 0 ? "Zuvikan" : "TypingCheck";
                         });

// A string that is absent gives "<missing>", which keeps it apart from one that is present but
// empty.
std::wstring VersionString(const std::vector<char>& block, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  // The eight hex digits are the string table's language and code page. They must match the table
  // in the exe, or every lookup gives "<missing>".
  std::wstring path = std::wstring(L"\\StringFileInfo\\080404E4\\") + name;
  if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
    return L"<missing>";
  }
  return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST_P(ResourcesTest, VersionBlockReadsBack) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(ExePath().c_str(), &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(ExePath().c_str(), 0, size, block.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The pointer leads into block, which must outlive every use of fixed.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);  // 1.0
  EXPECT_EQ(fixed->dwFileVersionLS, 0x0000000Au);  // .0.10
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x0000000Au);
  EXPECT_EQ(VersionString(block, L"FileVersion"), L"1.0.0.10");
  // The string is stored apart from the binary product version checked above, and the two differ
  // in their last part: 0 here, 10 there.
  EXPECT_EQ(VersionString(block, L"ProductVersion"), L"1.0.0.0");
  for (const wchar_t* empty : {L"CompanyName", L"FileDescription", L"InternalName",
                               L"LegalCopyright", L"ProductName", L"OriginalFilename"}) {
    // These entries must exist with no text; leaving one out of the resource fails the check.
    EXPECT_EQ(VersionString(block, empty), L"") << driver::Narrow(empty);
  }
}

TEST_P(ResourcesTest, IconAndManifestArePresent) {
  // Mapping the exe as data is enough to read its resources and runs none of its code.
  HMODULE exe = LoadLibraryExW(ExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  EXPECT_NE(FindResourceW(exe, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
  // Windows takes an exe's own manifest from resource 1 of this type.
  HRSRC manifest = FindResourceW(exe, MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_NE(manifest, nullptr);
  // Resource data carries no terminating zero, so its length has to come from SizeofResource. The
  // string is a copy and does not depend on the module staying loaded.
  std::string text(static_cast<const char*>(LockResource(LoadResource(exe, manifest))),
                   SizeofResource(exe, manifest));
  EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(text.find("asInvoker"), std::string::npos);
  FreeLibrary(exe);
}

// The exe must run alone on Windows: no mingw runtime DLL may be imported.
TEST_P(ResourcesTest, ImportsNoMingwRuntime) {
  // This flag maps the sections at their run-time addresses without loading the imported DLLs. The
  // addresses in the headers can therefore be added to base, which a plain data file mapping would
  // not allow.
  HMODULE exe = LoadLibraryExW(ExePath().c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(exe, nullptr);
  auto base = reinterpret_cast<const BYTE*>(exe);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // IMAGE_NT_HEADERS has the layout of the test's own build, so the test and the exe must both be
  // 32-bit or both 64-bit.
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  ASSERT_GT(dir.VirtualAddress, 0u);
  std::vector<std::string> names;
  // The import table has no count; a descriptor filled with zeros ends it.
  for (auto desc = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       desc->Name != 0; ++desc) {
    std::string name = reinterpret_cast<const char*>(base + desc->Name);
    // DLL names may be in either case, so they are lowered before the search. The unsigned cast
    // keeps tolower from getting a negative value.
    for (auto& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  // Without this check, an empty list would let the loop below pass without testing anything.
  EXPECT_FALSE(names.empty());
  for (const auto& name : names) {
    // Searching for part of the name also catches the suffixes these DLLs carry, as in
    // libstdc++-6.dll.
    EXPECT_EQ(name.find("libstdc++"), std::string::npos) << name;
    EXPECT_EQ(name.find("libgcc"), std::string::npos) << name;
    EXPECT_EQ(name.find("libwinpthread"), std::string::npos) << name;
  }
  FreeLibrary(exe);
}

}  // namespace
