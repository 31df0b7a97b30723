// A scripted stand-in for the system's charset converter (in-process COM server).
#include "mlang_standin.h"

#include <mlang.h>
#include <objbase.h>

#include <algorithm>
#include <string>

namespace {

LONG g_objects = 0;

// {D66D6F98-CDAA-11D0-B822-00C04FC9B31F}
const IID kIidIMLangConvertCharset = {
    0xD66D6F98, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};

HKEY ScriptKey() {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, mlang_standin::kScriptKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr);
  return key;
}

DWORD Dword(const wchar_t* name) {
  HKEY key = ScriptKey();
  DWORD value = 0, size = sizeof(value), type = 0;
  LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD ? value : 0;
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

// The status the script asks of this call, or S_OK.
HRESULT ScriptedStatus(WCHAR unit, DWORD call) {
  const DWORD fail_unit = Dword(L"FailUnit");
  if (Dword(L"FailCall") != call || (fail_unit != 0 && fail_unit != unit)) return S_OK;
  return static_cast<HRESULT>(Dword(L"FailStatus"));
}

class Converter : public IMLangConvertCharset {
 public:
  Converter() {
    InterlockedIncrement(&g_objects);
    Count(L"Creates");
  }
  virtual ~Converter() { InterlockedDecrement(&g_objects); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) ||
        (IsEqualIID(iid, kIidIMLangConvertCharset) && Dword(L"NoInterface") == 0)) {
      *out = static_cast<IMLangConvertCharset*>(this);
      AddRef();
      return S_OK;
    }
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

  HRESULT STDMETHODCALLTYPE Initialize(UINT source, UINT destination, DWORD property) override {
    Record(L"Initialize", std::to_wstring(source) + L"," + std::to_wstring(destination) + L"," +
                              std::to_wstring(property));
    return static_cast<HRESULT>(Dword(L"InitializeStatus"));
  }
  HRESULT STDMETHODCALLTYPE GetSourceCodePage(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDestinationCodePage(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetProperty(DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DoConversion(BYTE*, UINT*, BYTE*, UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DoConversionToUnicode(CHAR*, UINT*, WCHAR*, UINT*) override {
    return E_NOTIMPL;
  }
  // Shift-JIS bytes of the source units, "?" for what has no form. A call without a buffer
  // tells the size needed; a call with one fills at most its size.
  HRESULT STDMETHODCALLTYPE DoConversionFromUnicode(WCHAR* source, UINT* source_size, CHAR* out,
                                                    UINT* out_size) override {
    if (source == nullptr || source_size == nullptr || out_size == nullptr) return E_POINTER;
    const WCHAR first = *source_size > 0 ? source[0] : 0;
    const HRESULT status = ScriptedStatus(first, out == nullptr ? 1 : 2);
    if (FAILED(status)) return status;
    const int length = static_cast<int>(*source_size);
    const int needed = length == 0 ? 0
                                   : WideCharToMultiByte(932, 0, source, length, nullptr, 0, "?",
                                                         nullptr);
    std::string bytes(static_cast<size_t>(needed), '\0');
    if (needed > 0) {
      WideCharToMultiByte(932, 0, source, length, &bytes[0], needed, "?", nullptr);
    }
    if (out != nullptr) {
      const size_t fit = std::min<size_t>(bytes.size(), *out_size);
      bytes.copy(out, fit);
      *out_size = static_cast<UINT>(fit);
    } else {
      *out_size = static_cast<UINT>(bytes.size());
    }
    return status;
  }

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
    Converter* converter = new Converter();
    HRESULT status = converter->QueryInterface(iid, out);
    converter->Release();
    return status;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid,
                                                                           REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, mlang_standin::kClassId)) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return g_objects == 0 ? S_OK : S_FALSE;
}
