// The creator of the system's charset converter.
#include "win32/uCodePageConverter.h"

#include "win32/os_error.h"

namespace zuvikan {

// {D66D6F99-CDAA-11D0-B822-00C04FC9B31F}
const CLSID kClsidCMLangConvertCharset = {
    0xD66D6F99, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};
// {D66D6F98-CDAA-11D0-B822-00C04FC9B31F}
const IID kIidIMLangConvertCharset = {
    0xD66D6F98, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};

namespace {

const wchar_t kClassIdText[] = L"{D66D6F99-CDAA-11D0-B822-00C04FC9B31F}";

}  // namespace

ComRef<IMLangConvertCharset> CoMLangConvertCharset::Create() {
  IUnknown* object = nullptr;
  HRESULT status = CoCreateInstance(kClsidCMLangConvertCharset, nullptr,
                                    CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                    reinterpret_cast<void**>(&object));
  if (FAILED(status)) {
    const std::wstring id = kClassIdText;
    throw AppError::Wide(OleError(status).wide() + u", ClassID: " +
                         std::u16string(id.begin(), id.end()));
  }
  ComRef<IUnknown> unknown(object);
  IMLangConvertCharset* converter = nullptr;
  if (FAILED(unknown->QueryInterface(kIidIMLangConvertCharset,
                                     reinterpret_cast<void**>(&converter))) ||
      converter == nullptr) {
    throw AppError::Wide(u"Interface not supported");
  }
  return ComRef<IMLangConvertCharset>(converter);
}

}  // namespace zuvikan
