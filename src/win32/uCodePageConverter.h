// The creator of the system's charset converter, and the constants it is used with.
#pragma once

#include <windows.h>
#include <mlang.h>

namespace zuvikan {

constexpr UINT kSourceCodePage = 1200;      // UTF-16, little-endian
constexpr UINT kDestinationCodePage = 932;  // Shift-JIS
// MLCONVCHARF_USEDEFCHAR: a character the destination cannot hold is written as "?".
constexpr DWORD kConversionProperty = 8;

extern const CLSID kClsidCMLangConvertCharset;
extern const IID kIidIMLangConvertCharset;

// An interface reference that releases what it holds when it goes.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  explicit ComRef(T* p) : p_(p) {}
  ~ComRef() { Reset(); }
  ComRef(ComRef&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = other.p_;
      other.p_ = nullptr;
    }
    return *this;
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void Reset() {
    if (p_ != nullptr) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

class CoMLangConvertCharset {
 public:
  // A new, uninitialised converter. Raises "<system text>, ClassID: {...}" when the class
  // cannot be created, "Interface not supported" when the object lacks the interface.
  static ComRef<IMLangConvertCharset> Create();
};

}  // namespace zuvikan
