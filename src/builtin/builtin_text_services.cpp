// The platform services from built-in tables.
#include "builtin/builtin_text_services.h"

#include "builtin/cp932_codec.h"

namespace zuvikan {
namespace {

class BuiltinConverter : public CharsetConverter {
 public:
  std::string ConvertUnit(char16_t unit) override { return Cp932EncodeUnit(unit); }
};

}  // namespace

AppError InvalidParameterError() { return SystemError(87, u"The parameter is incorrect"); }

std::u16string BuiltinTextServices::MapToTraditional(const std::u16string& text) {
  if (text.empty()) throw InvalidParameterError();
  return BuiltinToTraditional(text);
}

std::unique_ptr<CharsetConverter> BuiltinTextServices::CreateCharsetConverter() {
  return std::make_unique<BuiltinConverter>();
}

std::string BuiltinTextServices::WideToSJIS(const std::u16string& text) {
  if (text.empty()) throw InvalidParameterError();
  return Cp932Encode(text);
}

std::u16string BuiltinTextServices::SJISToWide(const std::string& bytes) {
  if (bytes.empty()) throw InvalidParameterError();
  return Cp932Decode(bytes);
}

std::u16string BuiltinTextServices::GetReading(const std::u16string& text, bool katakana,
                                               NamePart part) {
  if (!reader_) throw AppError::Wide(u"No reading source");
  return reader_(text, katakana, part);
}

}  // namespace zuvikan
