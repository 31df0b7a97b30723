// A scripted stand-in for the Japanese input method's language object (in-process COM server).
#include "ime_standin.h"

#include <objbase.h>

#include <string>

#include "standin_server.h"
#include "win32/fe_language.h"

using zuvikan::IFELanguage;
using zuvikan::IID_IFELanguage;
using zuvikan::MORRSLT;

namespace {

// The registry script is the only link between these methods and a test: answers are read from it
// and arguments recorded in it.
const standin::Script g_script(ime_standin::kScriptKey);

class Language : public standin::CountedObject<IFELanguage> {
 public:
  Language() : CountedObject(g_script) {}

  // Counted before the status is read, so an Open told to fail still shows in the counter.
  HRESULT STDMETHODCALLTYPE Open() override {
    g_script.Count(L"Opens");
    return static_cast<HRESULT>(g_script.Dword(L"OpenStatus"));
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    g_script.Count(L"Closes");
    return static_cast<HRESULT>(g_script.Dword(L"CloseStatus"));
  }
  // Arguments are recorded before anything can return early, so a test can inspect a refused call
  // too.
  HRESULT STDMETHODCALLTYPE GetJMorphResult(DWORD request, DWORD mode, INT length,
                                            const WCHAR* input, DWORD* info,
                                            MORRSLT** result) override {
    g_script.Record(L"Request", request);
    g_script.Record(L"Mode", mode);
    g_script.Record(L"InputLength", static_cast<DWORD>(length));
    // Takes exactly the given number of characters, needing no terminator; a zero or negative
    // length records an empty text.
    g_script.Record(L"Input", std::wstring(input, length > 0 ? static_cast<size_t>(length) : 0));
    g_script.Record(L"InfoGiven", info != nullptr ? 1 : 0);
    if (result == nullptr) return E_POINTER;
    g_script.Record(L"ResultPreset", *result != nullptr ? 1 : 0);
    // Cleared first, so the early returns below leave 0 and not the address from a previous call.
    g_script.Record(L"Block", 0);
    if (g_script.Dword(L"NoBlock") != 0) return static_cast<HRESULT>(g_script.Dword(L"Status"));
    const std::wstring output = g_script.Text(L"Output");
    // One allocation holds the structure, the text and its terminator, so freeing the block frees
    // the text. Four characters add (4 + 1) * 2 = 10 bytes.
    const size_t bytes = sizeof(MORRSLT) + (output.size() + 1) * sizeof(WCHAR);
    MORRSLT* block = static_cast<MORRSLT*>(CoTaskMemAlloc(bytes));
    if (block == nullptr) return E_OUTOFMEMORY;
    // The zeroes also terminate the text, since the copy below writes no terminator.
    ZeroMemory(block, bytes);
    block->dwSize = static_cast<DWORD>(bytes);
    block->pwchOutput = reinterpret_cast<WCHAR*>(block + 1);
    output.copy(block->pwchOutput, output.size());
    // A scripted count may differ from the real length. The field keeps 16 bits, so 65536 would
    // become 0.
    block->cchOutput = static_cast<WORD>(g_script.Dword(L"Cch", static_cast<DWORD>(output.size())));
    *result = block;
    g_script.Record(L"Block", static_cast<DWORD>(reinterpret_cast<UINT_PTR>(block)));
    return static_cast<HRESULT>(g_script.Dword(L"Status"));
  }
  HRESULT STDMETHODCALLTYPE GetConversionModeCaps(DWORD* caps) override {
    if (caps != nullptr) *caps = 0;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetPhonetic(BSTR, LONG, LONG, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetConversion(BSTR, LONG, LONG, BSTR*) override { return E_NOTIMPL; }

 protected:
  bool Offers(REFIID iid) const override { return IsEqualIID(iid, IID_IFELanguage); }
};

// Both exports share this one factory, so the unload answer comes from the object that served the
// class requests.
standin::Factory<Language> g_factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  return g_factory.ClassObject(ime_standin::kClassId, clsid, iid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return g_factory.CanUnloadNow();
}
