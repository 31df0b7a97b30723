// The release zip as a player gets it: unpacked into a fresh folder, every file and licence
// notice in it, one version throughout, and the exe starting cleanly with the sample beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "driver.h"

using driver::Tool;

namespace {

// The unpacked release folder, which the test fixture has just made afresh.
std::wstring ReleaseFolder() {
  const char* unix_path = std::getenv("ZUVIKAN_RELEASE_DIR");
  if (unix_path == nullptr) return L"";
  // Wine's drive Z: is the Unix root.
  std::wstring path = L"Z:" + driver::Widen(unix_path);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

std::string ReadBytes(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Strict decoding: a byte sequence that the code page does not define is an error.
bool Decode(UINT code_page, const std::string& bytes, std::wstring& text) {
  int n = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                              static_cast<int>(bytes.size()), nullptr, 0);
  if (n <= 0) return false;
  text.resize(static_cast<size_t>(n));
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                      &text[0], n);
  return true;
}

std::wstring FileVersion(const std::wstring& exe) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  if (size == 0) return L"";
  std::string block(size, '\0');
  if (!GetFileVersionInfoW(exe.c_str(), 0, size, &block[0])) return L"";
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length)) return L"";
  wchar_t text[64];
  swprintf(text, 64, L"%u.%u.%u.%u", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
           HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
  return text;
}

class ReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ReleaseFolder();
    ASSERT_FALSE(folder_.empty()) << "ZUVIKAN_RELEASE_DIR is not set: run this test through ctest";
    ASSERT_NE(GetFileAttributesW(folder_.c_str()), INVALID_FILE_ATTRIBUTES)
        << driver::Narrow(folder_) << " is missing: the zip did not unpack";
  }
  std::string Read(const wchar_t* name) const { return ReadBytes(folder_ + L"\\" + name); }
  std::wstring folder_;
};

TEST_F(ReleaseTest, ZipHoldsTheProgramTheGuideAndEveryLicenceNotice) {
  struct Expected {
    const wchar_t* file;
    const char* begins_with;  // "" when only the marker matters
    const char* marker;
  };
  const Expected files[] = {
      {L"Zuvikan.exe", "MZ", ""},
      {L"TypingCheck.exe", "MZ", ""},
      {L"ZuvikanConf.txt", "", "hotkey1=ctrl+alt+num1"},
      {L"README.html", "<!DOCTYPE html>", "screenshot.png"},
      {L"README.html", "", "<h2 id=\"typing-check\">"},  // how to use TypingCheck.exe
      {L"名单示例.csv", "\xEF\xBB\xBF姓,名,列传,读音1,读音2\r\n", "诸葛,亮"},
      {L"screenshot.png", "\x89PNG", ""},
      {L"settings.png", "\x89PNG", ""},
      {L"licences\\Zuvikan.txt", "MIT License", "Copyright (c) 2026 the Zuvikan developers"},
      {L"licences\\OpenCC.txt", "OpenCC", "Apache License"},
      {L"licences\\OpenCC.txt", "", "END OF TERMS AND CONDITIONS"},  // the licence's full text
      {L"licences\\IPAdic.txt", "IPAdic", "Nara Institute of Science"},
      {L"licences\\IPAdic.txt", "", "ICOT Free Software"},
      {L"licences\\Unicode.txt", "Unihan", "UNICODE, INC. LICENSE AGREEMENT"},
      {L"licences\\EDRDG.txt", "ENAMDICT and KANJIDIC", "GENERAL DICTIONARY LICENCE STATEMENT"},
      {L"licences\\mingw-w64.txt", "The mingw-w64 runtime", "winpthreads"},
  };
  for (const Expected& expected : files) {
    SCOPED_TRACE(driver::Narrow(expected.file));
    const std::string bytes = Read(expected.file);
    ASSERT_FALSE(bytes.empty()) << "missing or empty";
    EXPECT_EQ(bytes.compare(0, std::string(expected.begins_with).size(), expected.begins_with), 0);
    EXPECT_NE(bytes.find(expected.marker), std::string::npos) << expected.marker;
  }
}

TEST_F(ReleaseTest, TheVersionIsTheSameInTheFolderTheExeAndTheGuide) {
  const std::wstring version = driver::Widen(ZUVIKAN_VERSION);
  EXPECT_NE(folder_.find(L"\\Zuvikan-" + version), std::wstring::npos) << driver::Narrow(folder_);
  EXPECT_EQ(FileVersion(folder_ + L"\\Zuvikan.exe"), version);
  EXPECT_EQ(FileVersion(folder_ + L"\\TypingCheck.exe"), version);
  std::wstring guide;
  ASSERT_TRUE(Decode(CP_UTF8, Read(L"README.html"), guide));
  EXPECT_NE(guide.find(L"版本 " + version), std::wstring::npos);
  EXPECT_EQ(guide.find(L"@PROJECT_VERSION@"), std::wstring::npos);
}

TEST_F(ReleaseTest, ProgramsAreStripped) {
  for (const wchar_t* program : {L"Zuvikan.exe", L"TypingCheck.exe"}) {
    SCOPED_TRACE(driver::Narrow(program));
    const std::string bytes = Read(program);
    IMAGE_DOS_HEADER dos = {};
    ASSERT_GE(bytes.size(), sizeof(dos));
    std::memcpy(&dos, bytes.data(), sizeof(dos));
    const size_t at = static_cast<size_t>(dos.e_lfanew);
    IMAGE_FILE_HEADER header = {};
    ASSERT_GE(bytes.size(), at + 4 + sizeof(header));
    ASSERT_EQ(bytes.compare(at, 4, std::string("PE\0\0", 4)), 0);
    std::memcpy(&header, bytes.data() + at + 4, sizeof(header));
    // The linker's symbol table is what strip takes out (it leaves the table's place behind).
    EXPECT_EQ(header.NumberOfSymbols, 0u);
  }
}

TEST_F(ReleaseTest, SampleIsSavedAsNotepadSavesItOnAChineseWindows) {
  const std::string bytes = Read(L"ZuvikanConf.txt");
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0)
      << "written as Notepad writes ANSI, without a byte-order mark";
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a line ends in LF alone at byte " << at;
  }
  std::wstring text;
  ASSERT_TRUE(Decode(936, bytes, text)) << "not valid code page 936 text";
  EXPECT_NE(text.find(L"\r\nkanji1=织田;"), std::wstring::npos);
  // Decoded as UTF-8 instead, the Chinese would not survive: the file really is 936.
  std::wstring as_utf8;
  EXPECT_FALSE(Decode(CP_UTF8, bytes, as_utf8));
}

TEST_F(ReleaseTest, ExeStartsFromTheFolderWithTheSampleAndShowsTheDefaults) {
  Tool tool(folder_, L"", /*copy_program=*/false);
  // Either the window comes up or an error box does (a bad sample stops the first showing).
  ASSERT_TRUE(driver::WaitFor(
      [&] { return tool.WaitShown(0) || !driver::MessageBoxes(tool.process().id()).empty(); },
      20000));
  driver::Pause(300);
  for (HWND box : driver::MessageBoxes(tool.process().id())) {
    ADD_FAILURE() << "error box: " << driver::Narrow(driver::MessageBoxText(box));
    driver::CloseMessageBox(box);
  }
  ASSERT_TRUE(tool.WaitShown());
  EXPECT_EQ(tool.Text("btnSwitchForeWnd"), L"输入器<->游戏切换 (break)");
  EXPECT_TRUE(tool.Checked("rbHira"));
  EXPECT_FALSE(tool.Checked("rbKata"));
  EXPECT_FALSE(tool.Checked("cbRandomHira"));
  // The sample's preset names, read through code page 936: the first one fills edText1.
  tool.Activate();
  driver::Click(tool.Control("edText1"), /*right=*/true);
  ASSERT_TRUE(driver::WaitFor(
      [&] { return driver::FindTopWindow(tool.process().id(), L"#32768") != nullptr; }, 3000));
  driver::PressKeys({VK_DOWN});
  driver::PressKeys({VK_RETURN});
  EXPECT_TRUE(driver::WaitFor([&] { return tool.Text("edText1") == L"织田"; }, 3000))
      << driver::Narrow(tool.Text("edText1"));
  // The rescue the sample switches on: 说 has no Shift-JIS form, its Japanese form 説 has.
  tool.SetText("edText3", L"说明");
  SendMessageW(tool.Control("btnTranslate"), BM_CLICK, 0, 0);
  EXPECT_TRUE(driver::WaitFor([&] { return tool.Text("memTranslated3") == L"説明"; }, 5000))
      << driver::Narrow(tool.Text("memTranslated3"));
  // The sample's hot keys are the defaults and the tool holds them: the system refuses them here.
  struct Key {
    UINT modifiers, key;
  } keys[] = {{MOD_CONTROL | MOD_ALT, VK_NUMPAD1}, {MOD_CONTROL | MOD_ALT, VK_NUMPAD2},
              {MOD_CONTROL | MOD_ALT, VK_NUMPAD3}, {MOD_CONTROL | MOD_ALT, VK_NUMPAD4},
              {MOD_CONTROL | MOD_ALT, VK_NUMPAD5}, {0, VK_PAUSE}};
  for (const Key& key : keys) {
    const bool free = RegisterHotKey(nullptr, 100, key.modifiers, key.key);
    if (free) UnregisterHotKey(nullptr, 100);
    EXPECT_FALSE(free) << "hot key " << key.key << " is not held by the tool";
  }
  EXPECT_TRUE(tool.Close());
}

}  // namespace
