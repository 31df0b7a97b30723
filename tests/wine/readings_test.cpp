// Readings under Wine: the input method path against a scripted stand-in registered as
// "MSIME.Japan", and the convert command with no input method at all.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "builtin/name_lookup.h"
#include "core/errors.h"
#include "core/reading_step.h"
#include "driver.h"
#include "ime/ime_standin.h"
#include "ime/standin_registration.h"
#include "win32/fe_language.h"
#include "win32/os_error.h"

using zuvikan::AppError;
using zuvikan::NamePart;
using zuvikan::ReadingSource;

namespace {

std::wstring W(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
std::u16string U(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

// One reading as the program's reading step takes it from the chosen source.
std::u16string ReadText(const std::u16string& text, bool katakana, NamePart part,
                        ReadingSource source) {
  zuvikan::FELanguageInputMethod input_method;
  zuvikan::BuiltInNameLookup reader;
  return zuvikan::ReadFromSource(source, input_method, reader, text, katakana, part).reading;
}

// The message of the error `call` raises, or "(no error)".
template <typename Call>
std::wstring ErrorOf(Call call) {
  try {
    call();
  } catch (const AppError& error) {
    return W(zuvikan::ErrorText(error));
  }
  return L"(no error)";
}

// Watches the task allocator, to see the result block given back with CoTaskMemFree.
class FreeSpy : public IMallocSpy {
 public:
  bool Freed(DWORD address) const { return freed_.count(address) != 0; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMallocSpy)) {
      *out = static_cast<IMallocSpy*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override { return size; }
  void* STDMETHODCALLTYPE PostAlloc(void* actual) override { return actual; }
  void* STDMETHODCALLTYPE PreFree(void* request, BOOL) override {
    freed_.insert(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(request)));
    return request;
  }
  void STDMETHODCALLTYPE PostFree(BOOL) override {}
  SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T size, void** actual, BOOL) override {
    *actual = request;
    return size;
  }
  void* STDMETHODCALLTYPE PostRealloc(void* actual, BOOL) override { return actual; }
  void* STDMETHODCALLTYPE PreGetSize(void* request, BOOL) override { return request; }
  SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T size, BOOL) override { return size; }
  void* STDMETHODCALLTYPE PreDidAlloc(void* request, BOOL) override { return request; }
  int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
  void STDMETHODCALLTYPE PreHeapMinimize() override {}
  void STDMETHODCALLTYPE PostHeapMinimize() override {}

 private:
  std::set<DWORD> freed_;
};

FreeSpy g_spy;

class InputMethodTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CoInitialize(nullptr);
    ASSERT_EQ(CoRegisterMallocSpy(&g_spy), S_OK);
  }
  static void TearDownTestSuite() {
    CoRevokeMallocSpy();
    CoUninitialize();
  }
  // The block the stand-in handed out last, if any, was given back.
  void ExpectBlockFreed() {
    const DWORD block = ime_.Recorded(L"Block");
    EXPECT_NE(block, 0u);
    EXPECT_TRUE(g_spy.Freed(block));
  }
  StandInIme ime_;
};

TEST_F(InputMethodTest, AsksForTheReverseConversionInTheChosenKana) {
  for (bool katakana : {true, false}) {
    SCOPED_TRACE(katakana);
    const DWORD opens = ime_.Recorded(L"Opens"), closes = ime_.Recorded(L"Closes"),
                releases = ime_.Recorded(L"Releases");
    ime_.Script(L"Output", katakana ? L"オダノブナガ" : L"おだのぶなが");
    EXPECT_EQ(W(zuvikan::GetReading(U(L"織田信長"), katakana)),
              katakana ? L"オダノブナガ" : L"おだのぶなが");
    EXPECT_EQ(ime_.Recorded(L"Request"), 0x00030000u);
    EXPECT_EQ(ime_.Recorded(L"Mode"), katakana ? 8u : 0u);
    EXPECT_EQ(ime_.Recorded(L"InputLength"), 4u);
    EXPECT_EQ(ime_.RecordedText(L"Input"), L"織田信長");
    EXPECT_EQ(ime_.Recorded(L"InfoGiven"), 0u);
    EXPECT_EQ(ime_.Recorded(L"ResultPreset"), 0u);
    ExpectBlockFreed();
    // A new object for every call, opened, closed and released.
    EXPECT_EQ(ime_.Recorded(L"Opens"), opens + 1);
    EXPECT_EQ(ime_.Recorded(L"Closes"), closes + 1);
    EXPECT_EQ(ime_.Recorded(L"Releases"), releases + 1);
  }
}

TEST_F(InputMethodTest, ReadingEndsAtCchOutputOrAtTheZero) {
  const struct {
    const wchar_t* output;
    DWORD cch;
    const wchar_t* reading;
  } cases[] = {
      {L"のぶながこう", 4, L"のぶなが"},  // shorter than the text: only cchOutput units
      {L"おだ", 10, L"おだ"},             // longer than the text: up to its zero
      {L"おだ", 0, L""},                  // an empty reading is returned as it is
  };
  for (const auto& c : cases) {
    ime_.Script(L"Output", c.output);
    ime_.Script(L"Cch", c.cch);
    EXPECT_EQ(W(zuvikan::GetReading(U(L"信長"), false)), c.reading) << c.cch;
  }
}

// Every failure after Open still closes and releases the object; a failing Close during that
// clean-up is the error that leaves.
TEST_F(InputMethodTest, FailuresCloseAndReleaseTheObject) {
  const std::wstring unspecified = driver::StatusMessage(E_FAIL);
  ASSERT_NE(unspecified, L"OLE error 80004005");  // the system has a text for this one
  const struct {
    DWORD no_block, status, open_status, close_status;
    std::wstring message;
    DWORD closes;
    bool auto_falls_back;  // an object that cannot be opened counts as not there
  } cases[] = {
      {1, 0, 0, 0, L"convert to hirahana/katakana failed", 1, false},
      {0, 0x80041234, 0, 0, L"OLE error 80041234", 1, false},  // with a block, which is freed
      {1, 0x80041234, 0, 0, L"OLE error 80041234", 1, false},
      {0, 0x80004005, 0, 0, unspecified, 1, false},
      {1, 0, 0, 0x80041235, L"OLE error 80041235", 1, false},  // Close fails during clean-up
      {0, 0, 0, 0x80041236, L"OLE error 80041236", 1, false},  // Close fails after a reading
      {0, 0, 0x80041237, 0, L"OLE error 80041237", 0, true},   // Open fails: no Close
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(driver::Narrow(c.message));
    ime_.Script(L"Output", L"おだ");
    ime_.Script(L"NoBlock", c.no_block);
    ime_.Script(L"Status", c.status);
    ime_.Script(L"OpenStatus", c.open_status);
    ime_.Script(L"CloseStatus", c.close_status);
    const DWORD closes = ime_.Recorded(L"Closes"), releases = ime_.Recorded(L"Releases");
    EXPECT_EQ(ErrorOf([] { zuvikan::GetReading(U(L"織田"), false); }), c.message);
    if (c.no_block == 0 && c.open_status == 0) ExpectBlockFreed();
    EXPECT_EQ(ime_.Recorded(L"Closes"), closes + c.closes);
    EXPECT_EQ(ime_.Recorded(L"Releases"), releases + 1);
    // Chosen outright or found automatically, the input method's errors are the same.
    EXPECT_EQ(ErrorOf([] { ReadText(U(L"織田"), false, NamePart::kFamily, ReadingSource::kIme); }),
              c.message);
    EXPECT_EQ(ErrorOf([] { ReadText(U(L"織田"), false, NamePart::kFamily, ReadingSource::kAuto); }),
              c.auto_falls_back ? L"(no error)" : c.message);
  }
}

TEST_F(InputMethodTest, ReadingSourceChoosesWhereReadingsComeFrom) {
  ime_.Script(L"Output", L"スタンドイン");
  auto read = [](ReadingSource source) {
    return W(ReadText(U(L"織田"), true, NamePart::kFamily, source));
  };
  EXPECT_EQ(read(ReadingSource::kIme), L"スタンドイン");
  EXPECT_EQ(read(ReadingSource::kAuto), L"スタンドイン");
  const DWORD opens = ime_.Recorded(L"Opens");
  EXPECT_EQ(read(ReadingSource::kBuiltin), L"オダ");
  EXPECT_EQ(ime_.Recorded(L"Opens"), opens);  // the input method was not asked

  StandInIme::Unregister();
  EXPECT_EQ(read(ReadingSource::kAuto), L"オダ");
  // Not registered: CLSIDFromString's status, in the OLE error form where the system has no
  // text for it (as under Wine).
  const std::wstring missing = driver::StatusMessage(CO_E_CLASSSTRING);
  EXPECT_EQ(ErrorOf([&] { read(ReadingSource::kIme); }), missing);
  EXPECT_EQ(ErrorOf([] { zuvikan::GetReading(U(L"織田"), true); }), missing);

  // Seen again at the next call once it is back.
  StandInIme::Register();
  EXPECT_EQ(read(ReadingSource::kAuto), L"スタンドイン");
}

// The whole command in a tool that finds no input method: the reading boxes come from the
// built-in reader, in the kana the radio buttons choose.
TEST(ConvertCommandTest, BuiltInReaderFillsTheReadingBoxes) {
  StandInIme::Unregister();
  driver::Tool tool(driver::FreshFolder(L"readings"));
  ASSERT_TRUE(tool.WaitShown());
  tool.Activate();
  tool.SetText("edText1", L"織田");
  tool.SetText("edText2", L"信長");
  const struct {
    driver::ControlName radio;
    const wchar_t* family;
    const wchar_t* given;
  } cases[] = {
      {"rbKata", L"オダ", L"ノブナガ"},
      {"rbHira", L"おだ", L"のぶなが"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    driver::Click(tool.Control(c.radio));
    ASSERT_TRUE(driver::WaitFor([&] { return tool.Checked(c.radio); }, 3000));
    driver::Click(tool.Control("btnTranslate"));
    EXPECT_TRUE(driver::WaitFor([&] { return tool.Text("edKata1") == c.family; }, 5000))
        << driver::Narrow(tool.Text("edKata1"));
    EXPECT_TRUE(driver::WaitFor([&] { return tool.Text("edKata2") == c.given; }, 5000))
        << driver::Narrow(tool.Text("edKata2"));
    EXPECT_TRUE(driver::MessageBoxes(tool.process().id()).empty());
  }
  EXPECT_TRUE(tool.Close());
}

}  // namespace
