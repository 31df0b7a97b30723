// The input method's reverse conversion, with every status tested and the object closed.
#include "win32/fe_language.h"

#include <algorithm>

#include "core/errors.h"
#include "win32/os_error.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

// Frees the result block however the reading ends.
class ResultBlock {
 public:
  ResultBlock() = default;
  ~ResultBlock() {
    if (block_ != nullptr) CoTaskMemFree(block_);
  }
  ResultBlock(const ResultBlock&) = delete;
  ResultBlock& operator=(const ResultBlock&) = delete;
  MORRSLT** address() { return &block_; }
  const MORRSLT* get() const { return block_; }

 private:
  MORRSLT* block_ = nullptr;
};

// The output up to its terminating zero, cut to cchOutput units; never read past cchOutput,
// so a block without a zero is safe too.
std::u16string OutputOf(const MORRSLT& block) {
  if (block.pwchOutput == nullptr) return std::u16string();
  size_t length = 0;
  while (length < block.cchOutput && block.pwchOutput[length] != 0) ++length;
  return FromW(block.pwchOutput, length);
}

std::u16string Reverse(IFELanguage& fe_language, const std::u16string& text, bool katakana) {
  const std::wstring input = ToW(text);
  ResultBlock block;
  const HRESULT status = fe_language.GetJMorphResult(
      FELANG_REQ_REV, katakana ? FELANG_CMODE_KATAKANAOUT : FELANG_CMODE_HIRAGANAOUT,
      static_cast<INT>(input.size()), input.c_str(), nullptr, block.address());
  OleCheck(status);
  if (block.get() == nullptr) throw AppError::Wide(u"convert to hirahana/katakana failed");
  return OutputOf(*block.get());
}

}  // namespace

FELanguageRef CreateFELanguage(const std::u16string& prog_id) {
  const std::wstring id = ToW(prog_id);
  CLSID clsid;
  OleCheck(CLSIDFromString(id.c_str(), &clsid));
  void* object = nullptr;
  OleCheck(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                            IID_IFELanguage, &object));
  FELanguageRef fe_language(static_cast<IFELanguage*>(object));
  OleCheck(fe_language->Open());
  return fe_language;
}

void CloseFELanguage(IFELanguage* fe_language) { OleCheck(fe_language->Close()); }

std::u16string GetReadingFrom(FELanguageRef fe_language, const std::u16string& text,
                              bool katakana) {
  std::u16string reading;
  try {
    reading = Reverse(*fe_language, text, katakana);
  } catch (...) {
    // Close's own failure, if any, is the error that leaves.
    CloseFELanguage(fe_language.get());
    throw;
  }
  CloseFELanguage(fe_language.get());
  return reading;
}

std::u16string GetReading(const std::u16string& text, bool katakana) {
  return GetReadingFrom(CreateFELanguage(u"MSIME.Japan"), text, katakana);
}

void LoadFELanguageServer() {
  CLSID clsid;
  if (FAILED(CLSIDFromString(L"MSIME.Japan", &clsid))) return;
  // The system keeps a loaded in-process server until it frees unused libraries; the class
  // object itself is let go at once.
  IUnknown* factory = nullptr;
  if (SUCCEEDED(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IUnknown,
                                 reinterpret_cast<void**>(&factory))) &&
      factory != nullptr) {
    factory->Release();
  }
}

std::u16string FELanguageInputMethod::Reverse(const std::u16string& text, bool katakana) {
  FELanguageRef fe_language;
  try {
    fe_language = CreateFELanguage(u"MSIME.Japan");
  } catch (const AppError& error) {
    throw InputMethodMissing{error};
  }
  return GetReadingFrom(std::move(fe_language), text, katakana);
}

}  // namespace zuvikan
