// A scripted TextServices for tests: records every call and fails on purpose where told.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text_services.h"

namespace zuvikan {

// Its "Shift-JIS" is a private, reversible byte form: a unit below 0x80 is one byte, any other
// unit with a form is 0xFF followed by its two bytes, high first; a unit without a form (listed
// in no_form, and every surrogate) becomes "?". Calls are logged by name, in order:
//   "MapToTraditional", "CreateCharsetConverter", "ConvertUnit", "ReleaseCharsetConverter",
//   "WideToSJIS", "SJISToWide", "GetReading", "Beep", "BusyCursor", "DefaultCursor".
class FakeTextServices : public TextServices {
 public:
  // Simplified -> traditional, unit by unit; units not listed stay as they are.
  std::map<char16_t, char16_t> traditional;
  std::set<char16_t> no_form;
  // The reading source; by default "よみ" or "ヨミ" whatever the text.
  std::function<std::u16string(const std::u16string&, bool, NamePart)> reading =
      [](const std::u16string&, bool katakana, NamePart) {
        return std::u16string(katakana ? u"ヨミ" : u"よみ");
      };

  std::vector<std::string> calls;
  std::vector<std::u16string> reading_requests;

  // The nth call (counting from 1) of the named operation raises AppError(message) instead.
  void FailAt(const std::string& operation, int nth, std::u16string message = u"fake failure") {
    failures_[operation] = {nth, std::move(message)};
  }
  int Count(const std::string& operation) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), operation));
  }

  bool HasForm(char16_t unit) const {
    return !(unit >= 0xD800 && unit <= 0xDFFF) && no_form.count(unit) == 0;
  }
  std::string EncodeUnit(char16_t unit) const {
    if (!HasForm(unit)) return "?";
    if (unit < 0x80) return std::string(1, static_cast<char>(unit));
    return {'\xFF', static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
  }
  std::string Encode(const std::u16string& text) const {
    std::string out;
    for (char16_t unit : text) out += EncodeUnit(unit);
    return out;
  }
  std::u16string Decode(const std::string& bytes) const {
    std::u16string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
      unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0xFF && i + 2 < bytes.size()) {
        out += static_cast<char16_t>((static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                     static_cast<unsigned char>(bytes[i + 2]));
        i += 2;
      } else {
        out += static_cast<char16_t>(b);
      }
    }
    return out;
  }

  std::u16string MapToTraditional(const std::u16string& text) override {
    Call("MapToTraditional");
    std::u16string out = text;
    for (char16_t& unit : out) {
      auto it = traditional.find(unit);
      if (it != traditional.end()) unit = it->second;
    }
    return out;
  }

  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override {
    Call("CreateCharsetConverter");
    return std::make_unique<Converter>(*this);
  }

  std::string WideToSJIS(const std::u16string& text) override {
    Call("WideToSJIS");
    if (text.empty()) throw InvalidParameter();
    return Encode(text);
  }

  std::u16string SJISToWide(const std::string& bytes) override {
    Call("SJISToWide");
    if (bytes.empty()) throw InvalidParameter();
    return Decode(bytes);
  }

  std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) override {
    Call("GetReading");
    reading_requests.push_back(text);
    return reading(text, katakana, part);
  }

  void Beep() override { Call("Beep"); }
  void SetBusyCursor(bool busy) override { Call(busy ? "BusyCursor" : "DefaultCursor"); }

  // The message of the system's error for an empty input.
  static AppError InvalidParameter() { return SystemError(87, u"The parameter is incorrect"); }

 private:
  struct Failure {
    int nth;
    std::u16string message;
  };

  class Converter : public CharsetConverter {
   public:
    explicit Converter(FakeTextServices& owner) : owner_(owner) {}
    ~Converter() override { owner_.calls.push_back("ReleaseCharsetConverter"); }
    std::string ConvertUnit(char16_t unit) override {
      owner_.Call("ConvertUnit");
      return owner_.EncodeUnit(unit);
    }

   private:
    FakeTextServices& owner_;
  };

  void Call(const std::string& operation) {
    calls.push_back(operation);
    auto it = failures_.find(operation);
    if (it != failures_.end() && Count(operation) == it->second.nth) {
      throw AppError::Wide(it->second.message);
    }
  }

  std::map<std::string, Failure> failures_;
};

}  // namespace zuvikan
