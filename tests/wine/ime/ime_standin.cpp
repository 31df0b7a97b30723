// A scripted stand-in for the Japanese input method's language object (in-process COM server).
#include "ime_standin.h"

#include <objbase.h>

#include <string>

#include "win32/fe_language.h"

using zuvikan::IFELanguage;
using zuvikan::IID_IFELanguage;
using zuvikan::MORRSLT;

namespace {

LONG g_objects = 0;
LONG g_locks = 0;

HKEY ScriptKey() {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, ime_standin::kScriptKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr);
  return key;
}

bool ReadDword(const wchar_t* name, DWORD& value) {
  HKEY key = ScriptKey();
  DWORD size = sizeof(value), type = 0;
  LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD;
}

DWORD Dword(const wchar_t* name, DWORD fallback = 0) {
  DWORD value = fallback;
  return ReadDword(name, value) ? value : fallback;
}

std::wstring Text(const wchar_t* name) {
  HKEY key = ScriptKey();
  wchar_t buffer[1024] = {};
  DWORD size = sizeof(buffer) - sizeof(wchar_t), type = 0;
  LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? std::wstring(buffer) : std::wstring();
}

void Record(const wchar_t* name, DWORD value) {
  HKEY key = ScriptKey();
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  RegCloseKey(key);
}

void Record(const wchar_t* name, const std::wstring& value) {
  HKEY key = ScriptKey();
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

void Count(const wchar_t* name) { Record(name, Dword(name) + 1); }

class Language : public IFELanguage {
 public:
  Language() { InterlockedIncrement(&g_objects); }
  virtual ~Language() { InterlockedDecrement(&g_objects); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IFELanguage)) {
      *out = static_cast<IFELanguage*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG left = InterlockedDecrement(&refs_);
    if (left == 0) {
      Count(L"Releases");
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE Open() override {
    Count(L"Opens");
    return static_cast<HRESULT>(Dword(L"OpenStatus"));
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    Count(L"Closes");
    return static_cast<HRESULT>(Dword(L"CloseStatus"));
  }
  HRESULT STDMETHODCALLTYPE GetJMorphResult(DWORD request, DWORD mode, INT length,
                                            const WCHAR* input, DWORD* info,
                                            MORRSLT** result) override {
    Record(L"Request", request);
    Record(L"Mode", mode);
    Record(L"InputLength", static_cast<DWORD>(length));
    Record(L"Input", std::wstring(input, length > 0 ? static_cast<size_t>(length) : 0));
    Record(L"InfoGiven", info != nullptr ? 1 : 0);
    if (result == nullptr) return E_POINTER;
    Record(L"ResultPreset", *result != nullptr ? 1 : 0);
    Record(L"Block", 0);
    if (Dword(L"NoBlock") != 0) return static_cast<HRESULT>(Dword(L"Status"));
    const std::wstring output = Text(L"Output");
    const size_t bytes = sizeof(MORRSLT) + (output.size() + 1) * sizeof(WCHAR);
    MORRSLT* block = static_cast<MORRSLT*>(CoTaskMemAlloc(bytes));
    if (block == nullptr) return E_OUTOFMEMORY;
    ZeroMemory(block, bytes);
    block->dwSize = static_cast<DWORD>(bytes);
    block->pwchOutput = reinterpret_cast<WCHAR*>(block + 1);
    output.copy(block->pwchOutput, output.size());
    block->cchOutput = static_cast<WORD>(Dword(L"Cch", static_cast<DWORD>(output.size())));
    *result = block;
    Record(L"Block", static_cast<DWORD>(reinterpret_cast<UINT_PTR>(block)));
    return static_cast<HRESULT>(Dword(L"Status"));
  }
  HRESULT STDMETHODCALLTYPE GetConversionModeCaps(DWORD* caps) override {
    if (caps != nullptr) *caps = 0;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetPhonetic(BSTR, LONG, LONG, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetConversion(BSTR, LONG, LONG, BSTR*) override { return E_NOTIMPL; }

 private:
  LONG refs_ = 1;
};

class Factory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    Language* language = new Language();
    HRESULT status = language->QueryInterface(iid, out);
    language->Release();
    return status;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      InterlockedIncrement(&g_locks);
    } else {
      InterlockedDecrement(&g_locks);
    }
    return S_OK;
  }
};

Factory g_factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, ime_standin::kClassId)) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return g_objects == 0 && g_locks == 0 ? S_OK : S_FALSE;
}
