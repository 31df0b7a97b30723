// The platform services the conversion core needs, behind one small interface.
#pragma once

#include <memory>
#include <string>

namespace zuvikan {

// Which name part a text is, so a reading source that knows names can read it right.
enum class NamePart { kUnknown, kFamily, kGiven };

// One converter per ConvertToJIS call: UTF-16 code units in, code page 932 bytes out,
// "?" for a unit without a Shift-JIS form.
class CharsetConverter {
 public:
  virtual ~CharsetConverter() = default;
  virtual std::string ConvertUnit(char16_t unit) = 0;
};

// Every operation raises AppError on failure, with the message the user is to see.
class TextServices {
 public:
  virtual ~TextServices() = default;
  // Each simplified character replaced by its traditional form; never longer than the input.
  virtual std::u16string MapToTraditional(const std::u16string& text) = 0;
  // A converter already initialised for UTF-16 to code page 932 with the default character.
  virtual std::unique_ptr<CharsetConverter> CreateCharsetConverter() = 0;
  // Whole-text code page 932 conversions; both raise on an empty input (system error 87).
  virtual std::string WideToSJIS(const std::u16string& text) = 0;
  virtual std::u16string SJISToWide(const std::string& bytes) = 0;
  // The kana reading of a kanji text, in katakana or hiragana.
  virtual std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) = 0;
  virtual void Beep() = 0;
  virtual void SetBusyCursor(bool busy) = 0;
};

}  // namespace zuvikan
