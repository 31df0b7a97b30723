// What the stand-in COM servers share: their script in the registry and their class factory.
#pragma once

#include <objbase.h>

#include <string>

namespace standin {

// Values under one key of HKEY_CURRENT_USER, read and written at each call, so that a test
// scripts a server loaded into another process and reads back what it recorded.
class Script {
 public:
  explicit Script(const wchar_t* path) : path_(path) {}
  DWORD Dword(const wchar_t* name, DWORD fallback = 0) const {
    HKEY key = Open();
    DWORD value = 0, size = sizeof(value), type = 0;
    LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == REG_DWORD ? value : fallback;
  }
  std::wstring Text(const wchar_t* name) const {
    HKEY key = Open();
    wchar_t buffer[1024] = {};
    DWORD size = sizeof(buffer) - sizeof(wchar_t), type = 0;
    LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? std::wstring(buffer) : std::wstring();
  }
  void Record(const wchar_t* name, DWORD value) const {
    HKEY key = Open();
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
  }
  void Record(const wchar_t* name, const std::wstring& value) const {
    HKEY key = Open();
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  void Count(const wchar_t* name) const { Record(name, Dword(name) + 1); }

 private:
  HKEY Open() const {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, path_, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    return key;
  }
  const wchar_t* path_;
};

// A stand-in's object, born holding one reference, offering IUnknown and what `Offers`
// admits; the script records "Releases" when its last reference goes.
template <typename Interface>
class CountedObject : public Interface {
 public:
  explicit CountedObject(const Script& script) : script_(script) { InterlockedIncrement(&alive_); }
  virtual ~CountedObject() { InterlockedDecrement(&alive_); }
  static bool AnyAlive() { return alive_ != 0; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !Offers(iid)) return E_NOINTERFACE;
    *out = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG left = InterlockedDecrement(&refs_);
    if (left == 0) {
      script_.Count(L"Releases");
      delete this;
    }
    return left;
  }

 protected:
  virtual bool Offers(REFIID iid) const = 0;

 private:
  const Script& script_;
  LONG refs_ = 1;
  static inline LONG alive_ = 0;
};

// The one factory of a server whose objects are born holding one reference.
template <typename Object>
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
  // A static object: references do not count.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    Object* object = new Object();
    HRESULT status = object->QueryInterface(iid, out);
    object->Release();
    return status;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      InterlockedIncrement(&locks_);
    } else {
      InterlockedDecrement(&locks_);
    }
    return S_OK;
  }
  bool Locked() const { return locks_ != 0; }

  // What DllGetClassObject answers for a server of the one class `served`.
  HRESULT ClassObject(REFCLSID served, REFCLSID clsid, REFIID iid, void** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, served)) return CLASS_E_CLASSNOTAVAILABLE;
    return QueryInterface(iid, out);
  }
  // What DllCanUnloadNow answers: S_OK once no object lives and no lock is held.
  HRESULT CanUnloadNow() const { return !Object::AnyAlive() && !Locked() ? S_OK : S_FALSE; }

 private:
  LONG locks_ = 0;
};

}  // namespace standin
