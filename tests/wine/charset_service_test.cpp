// The convert command when the charset service fails: a scripted stand-in takes the class of
// the system's converter while a test runs, and each failure shows its message once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver.h"
#include "mlang/mlang_standin.h"

using driver::Tool;

namespace {

const std::wstring kServerKey =
    std::wstring(L"CLSID\\") + mlang_standin::kClassIdText + L"\\InprocServer32";
// Where the system's server path waits while the stand-in holds the class.
const wchar_t kSavedKey[] = L"Software\\ZuvikanTest\\MLangServer";

std::wstring ReadText(HKEY root, const std::wstring& path, const wchar_t* name) {
  wchar_t buffer[1024] = {};
  DWORD size = sizeof(buffer);
  if (RegGetValueW(root, path.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS) {
    return L"";
  }
  return buffer;
}

bool WriteText(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  LONG rc = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

// The stand-in serves the converter's class for the life of the object. Wine 8.0 ignores a
// per-user class under HKEY_CURRENT_USER\Software\Classes (the system's server is still
// created), so the machine-wide server path of the private test prefix is swapped and put
// back; the path is also kept per user, so a run that died holding the class gives it back
// at the next start.
class StandInConverter {
 public:
  StandInConverter() {
    GiveBack();
    RegDeleteTreeW(HKEY_CURRENT_USER, mlang_standin::kScriptKey);
    system_server_ = ReadText(HKEY_CLASSES_ROOT, kServerKey, nullptr);
    EXPECT_FALSE(system_server_.empty());
    EXPECT_TRUE(WriteText(HKEY_CURRENT_USER, kSavedKey, nullptr, system_server_));
    EXPECT_TRUE(WriteText(HKEY_CLASSES_ROOT, kServerKey, nullptr,
                          driver::BinDir() + mlang_standin::kDllName));
  }
  ~StandInConverter() {
    GiveBack();
    RegDeleteTreeW(HKEY_CURRENT_USER, mlang_standin::kScriptKey);
  }
  StandInConverter(const StandInConverter&) = delete;
  StandInConverter& operator=(const StandInConverter&) = delete;

  void Script(const wchar_t* name, DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, mlang_standin::kScriptKey, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
  }
  DWORD Recorded(const wchar_t* name) const {
    DWORD value = 0, size = sizeof(value);
    RegGetValueW(HKEY_CURRENT_USER, mlang_standin::kScriptKey, name, RRF_RT_REG_DWORD, nullptr,
                 &value, &size);
    return value;
  }
  std::wstring RecordedText(const wchar_t* name) const {
    return ReadText(HKEY_CURRENT_USER, mlang_standin::kScriptKey, name);
  }

 private:
  static void GiveBack() {
    const std::wstring saved = ReadText(HKEY_CURRENT_USER, kSavedKey, nullptr);
    if (saved.empty()) return;
    EXPECT_TRUE(WriteText(HKEY_CLASSES_ROOT, kServerKey, nullptr, saved));
    RegDeleteTreeW(HKEY_CURRENT_USER, kSavedKey);
  }
  std::wstring system_server_;
};

const driver::ControlName kResultBoxes[] = {"edTranslated1", "edKata1", "edTranslated2", "edKata2",
                                            "memTranslated3"};

class CharsetServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = std::make_unique<Tool>(driver::FreshFolder(L"charset"));
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
    tool_->SetText("edText1", L"织田");
    tool_->SetText("edText2", L"信长");
    tool_->SetText("edText3", L"信长");
    // In place only now: COM looks the class up at each creation, so the tool's start used
    // the system's converter, and the clicks below get the stand-in.
    converter_ = std::make_unique<StandInConverter>();
  }
  void TearDown() override {
    converter_.reset();
    if (tool_) tool_->Close();
  }
  void Script(DWORD no_interface, DWORD initialize_status, DWORD fail_unit, DWORD fail_call,
              DWORD fail_status) {
    converter_->Script(L"NoInterface", no_interface);
    converter_->Script(L"InitializeStatus", initialize_status);
    converter_->Script(L"FailUnit", fail_unit);
    converter_->Script(L"FailCall", fail_call);
    converter_->Script(L"FailStatus", fail_status);
  }
  void MarkResultBoxes() {
    for (driver::ControlName box : kResultBoxes) tool_->SetText(box, L"old");
  }
  // Clicks convert and waits for the biography's box to be written.
  void ConvertCleanly() {
    driver::Click(tool_->Control("btnTranslate"));
    EXPECT_TRUE(driver::WaitFor([&] { return tool_->Text("memTranslated3") == L"信長"; }, 5000))
        << driver::Narrow(tool_->Text("memTranslated3"));
    EXPECT_TRUE(driver::MessageBoxes(tool_->process().id()).empty());
    EXPECT_EQ(tool_->Text("edTranslated1"), L"織田");
    EXPECT_EQ(tool_->Text("edTranslated2"), L"信長");
    for (driver::ControlName box : driver::Controls{"edKata1", "edKata2"}) {
      EXPECT_NE(tool_->Text(box), L"old") << box;
      EXPECT_FALSE(tool_->Text(box).empty()) << box;
    }
  }
  std::unique_ptr<Tool> tool_;
  std::unique_ptr<StandInConverter> converter_;
};

TEST_F(CharsetServiceTest, EachFailureShowsItsMessageOnceAndKeepsTheLaterBoxes) {
  const std::wstring unspecified = driver::StatusMessage(E_FAIL);
  const std::wstring no_memory = driver::StatusMessage(E_OUTOFMEMORY);
  ASSERT_NE(unspecified, L"OLE error 80004005");  // the system has texts for these two
  ASSERT_NE(no_memory, L"OLE error 8007000E");
  const struct {
    DWORD no_interface, initialize_status, fail_unit, fail_call, fail_status;
    std::wstring message;
    bool first_name_written;  // the failure comes with the given name, not before
  } cases[] = {
      {1, 0, 0, 0, 0, L"Interface not supported", false},
      {0, 0x80004005, 0, 0, 0, unspecified, false},
      {0, 0x80041234, 0, 0, 0, L"OLE error 80041234", false},
      // The call with the buffer fails for 信 alone: 織田 converts, the given name fails.
      {0, 0, 0x4FE1, 2, 0x8004BEEF, L"OLE error 8004BEEF", true},
      {0, 0, 0, 1, 0x8007000E, no_memory, false},
  };
  const DWORD pid = tool_->process().id();
  for (const auto& c : cases) {
    SCOPED_TRACE(driver::Narrow(c.message));
    Script(c.no_interface, c.initialize_status, c.fail_unit, c.fail_call, c.fail_status);
    MarkResultBoxes();
    const DWORD creates = converter_->Recorded(L"Creates");
    driver::Click(tool_->Control("btnTranslate"));
    ASSERT_TRUE(driver::WaitFor([&] { return !driver::MessageBoxes(pid).empty(); }, 5000));
    driver::Pause(300);
    const std::vector<HWND> boxes = driver::MessageBoxes(pid);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(driver::MessageBoxText(boxes[0]), c.message);
    EXPECT_EQ(driver::WindowText(boxes[0]), L"Zuvikan");
    // The stand-in made the converters, and every one of them was released.
    EXPECT_GT(converter_->Recorded(L"Creates"), creates);
    EXPECT_EQ(converter_->Recorded(L"Releases"), converter_->Recorded(L"Creates"));
    if (c.no_interface == 0) {
      EXPECT_EQ(converter_->RecordedText(L"Initialize"), L"1200,932,8");
    }
    // The first name's boxes are new when its conversion came before the failure; the
    // failing text's boxes and the later ones are as they were.
    EXPECT_EQ(tool_->Text("edTranslated1"), c.first_name_written ? L"織田" : L"old");
    EXPECT_EQ(tool_->Text("edKata1") != L"old", c.first_name_written);
    for (driver::ControlName box : driver::Controls{"edTranslated2", "edKata2", "memTranslated3"}) {
      EXPECT_EQ(tool_->Text(box), L"old") << box;
    }
    driver::CloseMessageBox(boxes[0]);
    ASSERT_TRUE(driver::WaitFor([&] { return driver::MessageBoxes(pid).empty(); }, 3000));
  }

  // With the system's converter back, the same window converts.
  converter_.reset();
  MarkResultBoxes();
  ConvertCleanly();
}

// Only a negative status is a failure: S_FALSE from Initialize and from every call converts.
TEST_F(CharsetServiceTest, PositiveStatusesCountAsSuccess) {
  Script(0, S_FALSE, 0, 1, S_FALSE);
  MarkResultBoxes();
  ConvertCleanly();
  Script(0, S_FALSE, 0, 2, S_FALSE);
  MarkResultBoxes();
  ConvertCleanly();
  EXPECT_GT(converter_->Recorded(L"Creates"), 0u);
  EXPECT_EQ(converter_->Recorded(L"Releases"), converter_->Recorded(L"Creates"));
}

}  // namespace
