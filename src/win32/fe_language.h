// The Japanese input method's language object (IFELanguage) and its reverse conversion.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <string>

#include "core/reading_step.h"
#include "win32/com_ref.h"

namespace zuvikan {

// Declared from the interface's public documentation; the toolchain's headers lack it.
constexpr DWORD FELANG_REQ_REV = 0x00030000;  // reverse conversion: kanji to kana
constexpr DWORD FELANG_CMODE_HIRAGANAOUT = 0x00000000;
constexpr DWORD FELANG_CMODE_KATAKANAOUT = 0x00000008;

struct WDD;  // per-word details; never read here

// The result block of GetJMorphResult, allocated by the object with the task allocator.
struct MORRSLT {
  DWORD dwSize;
  WCHAR* pwchOutput;
  WORD cchOutput;
  union {
    WCHAR* pwchRead;
    WCHAR* pwchComp;
  };
  union {
    WORD cchRead;
    WORD cchComp;
  };
  WORD* pchInputPos;
  WORD* pchOutputIdxWDD;
  union {
    WORD* pchReadIdxWDD;
    WORD* pchCompIdxWDD;
  };
  WORD* paMonoRubyPos;
  WDD* pWDD;
  INT cWDD;
  VOID* pPrivate;
  // The object's own buffer (BLKBuff) follows.
};

// {019F7152-E6DB-11D0-83C3-00C04FDDB82E}
inline constexpr IID IID_IFELanguage = {
    0x019F7152, 0xE6DB, 0x11D0, {0x83, 0xC3, 0x00, 0xC0, 0x4F, 0xDD, 0xB8, 0x2E}};

struct IFELanguage : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Open() = 0;
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetJMorphResult(DWORD dwRequest, DWORD dwCMode, INT cwchInput,
                                                    const WCHAR* pwchInput, DWORD* pfCInfo,
                                                    MORRSLT** ppResult) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetConversionModeCaps(DWORD* pdwCaps) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPhonetic(BSTR string, LONG start, LONG length,
                                                BSTR* phonetic) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetConversion(BSTR string, LONG start, LONG length,
                                                  BSTR* result) = 0;
};

using FELanguageRef = ComRef<IFELanguage>;

// Class identifier from the programmatic identifier, the object, Open; raises the OLE error of
// the first step that fails.
FELanguageRef CreateFELanguage(const std::u16string& prog_id);
void CloseFELanguage(IFELanguage* fe_language);
// The reverse conversion of the whole text by a new "MSIME.Japan" object, in katakana or
// hiragana; raises on failure.
std::u16string GetReading(const std::u16string& text, bool katakana);
// The same with an object already created and opened; closes it on every path.
std::u16string GetReadingFrom(FELanguageRef fe_language, const std::u16string& text, bool katakana);

// Loads the "MSIME.Japan" server where it is registered, without creating the object, so that
// the first reading does not wait for it; silent where it is missing.
void LoadFELanguageServer();

// "MSIME.Japan" as the reading step's input method, created afresh for each reading: an
// object that cannot be created or opened is missing.
class FELanguageInputMethod : public InputMethod {
 public:
  std::u16string Reverse(const std::u16string& text, bool katakana) override;
};

}  // namespace zuvikan
