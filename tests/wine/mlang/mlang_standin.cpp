// A scripted stand-in for the system's charset converter (in-process COM server).
#include "mlang_standin.h"

#include <mlang.h>
#include <objbase.h>

#include <algorithm>
#include <string>

#include "standin_server.h"

namespace {

// {D66D6F98-CDAA-11D0-B822-00C04FC9B31F}
const IID kIidIMLangConvertCharset = {
    0xD66D6F98, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};

// The one script behind every converter made here. Its values are looked up at each call, so a
// test can change the behaviour of an object that already exists.
const standin::Script g_script(mlang_standin::kScriptKey);

// The status the script asks of this call, or S_OK.
HRESULT ScriptedStatus(WCHAR unit, DWORD call) {
  const DWORD fail_unit = g_script.Dword(L"FailUnit");
  // The callers pass 1 or 2, so a FailCall of 0 matches neither and nothing fails. With FailUnit
  // 0x9F8D and FailCall 2, a text starting with 龍 gets its size normally and fails only when the
  // buffer is filled.
  if (g_script.Dword(L"FailCall") != call || (fail_unit != 0 && fail_unit != unit)) return S_OK;
  return static_cast<HRESULT>(g_script.Dword(L"FailStatus"));
}

class Converter : public standin::CountedObject<IMLangConvertCharset> {
 public:
  Converter() : CountedObject(g_script) { g_script.Count(L"Creates"); }

  HRESULT STDMETHODCALLTYPE Initialize(UINT source, UINT destination, DWORD property) override {
    g_script.Record(L"Initialize", std::to_wstring(source) + L"," + std::to_wstring(destination) +
                                       L"," + std::to_wstring(property));
    // The arguments are recorded first, so a test can read them even when the script makes this
    // call fail.
    return static_cast<HRESULT>(g_script.Dword(L"InitializeStatus"));
  }
  HRESULT STDMETHODCALLTYPE GetSourceCodePage(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDestinationCodePage(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetProperty(DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DoConversion(BYTE*, UINT*, BYTE*, UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DoConversionToUnicode(CHAR*, UINT*, WCHAR*, UINT*) override {
    return E_NOTIMPL;
  }
  // Shift-JIS bytes of the source units, "?" for what has no form. A call without a buffer
  // tells the size needed; a call with one fills at most its size.
  HRESULT STDMETHODCALLTYPE DoConversionFromUnicode(WCHAR* source, UINT* source_size, CHAR* out,
                                                    UINT* out_size) override {
    if (source == nullptr || source_size == nullptr || out_size == nullptr) return E_POINTER;
    // Only the first unit is compared with FailUnit, so a scripted unit further into the text has
    // no effect. An empty text counts as unit 0, which only a FailUnit of 0 matches.
    const WCHAR first = *source_size > 0 ? source[0] : 0;
    const HRESULT status = ScriptedStatus(first, out == nullptr ? 1 : 2);
    // A success code other than S_OK passes this check, so the conversion is done and the code is
    // returned at the end.
    if (FAILED(status)) return status;
    const int length = static_cast<int>(*source_size);
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is given its size of 0
    // here. 龍造寺 needs 6 bytes, two for each character.
    const int needed =
        length == 0 ? 0 : WideCharToMultiByte(932, 0, source, length, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<size_t>(needed), '\0');
    if (needed > 0) {
      WideCharToMultiByte(932, 0, source, length, &bytes[0], needed, "?", nullptr);
    }
    if (out != nullptr) {
      // No terminating zero is written, and out_size comes back as the bytes copied: 6 bytes into
      // a buffer of 4 copy 4 and report 4.
      const size_t fit = std::min<size_t>(bytes.size(), *out_size);
      bytes.copy(out, fit);
      *out_size = static_cast<UINT>(fit);
    } else {
      *out_size = static_cast<UINT>(bytes.size());
    }
    return status;
  }

 protected:
  // With NoInterface set, the object can still be created but does not offer the converter
  // interface.
  bool Offers(REFIID iid) const override {
    return IsEqualIID(iid, kIidIMLangConvertCharset) && g_script.Dword(L"NoInterface") == 0;
  }
};

standin::Factory<Converter> g_factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  return g_factory.ClassObject(mlang_standin::kClassId, clsid, iid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return g_factory.CanUnloadNow();
}
