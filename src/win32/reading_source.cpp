// The reading of a kanji text: the input method, the built-in name reader, or the first that
// can be had.
#include "win32/reading_source.h"

#include "builtin/name_reader.h"
#include "core/errors.h"
#include "win32/fe_language.h"

namespace zuvikan {

// In the automatic choice the input method is looked for on every call, not once per run:
// the look-up fails fast where it is missing, and an input method installed or removed while
// the tool runs is seen at the next conversion. An object that cannot be created or opened
// counts as missing; once it is open, its errors are reported as with the input method
// chosen outright.
std::u16string ReadText(const std::u16string& text, bool katakana, NamePart part,
                        ReadingSource source, bool* used_input_method) {
  if (used_input_method != nullptr) *used_input_method = source != ReadingSource::kBuiltin;
  switch (source) {
    case ReadingSource::kIme:
      return GetReading(text, katakana);
    case ReadingSource::kBuiltin:
      return NameReader::BuiltIn().Read(text, part, katakana);
    case ReadingSource::kAuto:
    default:
      break;
  }
  FELanguageRef fe_language;
  try {
    fe_language = CreateFELanguage(u"MSIME.Japan");
  } catch (const AppError&) {
    if (used_input_method != nullptr) *used_input_method = false;
    return NameReader::BuiltIn().Read(text, part, katakana);
  }
  return GetReadingFrom(std::move(fe_language), text, katakana);
}

}  // namespace zuvikan
