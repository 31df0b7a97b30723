// Characters without a Shift-JIS form given a variant that has one, and modern Japanese forms.
#pragma once

#include <string>
#include <vector>

#include "core/phrase_mapping.h"
#include "core/text_services.h"

namespace zuvikan {

// Which Shift-JIS characters count as having a form: all of code page 932, or only those of
// JIS X 0208 (some games draw nothing for the NEC and IBM extensions or the user area).
enum class Charset { kCp932, kJis0208 };

// The reviewed variant tables, behind an interface so tests can hand in a small one.
class VariantData {
 public:
  virtual ~VariantData() = default;
  // Modern Japanese forms of a character, best first.
  virtual std::u32string JapaneseForms(char32_t c) const = 0;
  // Further variants of the same character, best first.
  virtual std::u32string FurtherVariants(char32_t c) const = 0;
};

// One character of the traditional form that had no Shift-JIS form, and what replaced it.
struct TSubstitution {
  std::u16string From;
  std::u16string To;
  bool operator==(const TSubstitution& other) const { return From == other.From && To == other.To; }
};

class NameDictionary;

// The conversion's opt-in behaviours; the defaults are the two-attempt conversion alone.
struct TranslateOptions {
  bool VariantRescue = false;
  bool JapaneseForms = false;
  Charset charset = Charset::kCp932;
  const VariantData* Variants = nullptr;  // none: only the character as typed can rescue
  // Name parts take the forms the names dictionary attests (none: the option does nothing);
  // a person's full name needs the other name part, as typed.
  bool NameForms = false;
  const NameDictionary* Names = nullptr;
  std::u16string OtherNamePart;
  // The biography, and a name part the dictionary does not settle, is cut into the phrases of
  // the tables before its characters map; the Japanese forms use the Japanese phrases (no
  // tables: the option does nothing).
  bool Phrases = false;
  const PhraseTables* PhraseData = nullptr;
  // The player's words ("word="): wherever their text stands, it becomes what they say.
  std::vector<TextPair> Words;
  // The name boxes' texts as typed and as converted: the biography writes them alike.
  std::vector<TextPair> OwnNames;
};

// Whether the code page 932 bytes of one code unit are a form under the charset.
bool FitsCharset(const std::string& bytes, Charset charset);
// Whether one character has a form under the charset.
bool HasForm(CharsetConverter& converter, char32_t c, Charset charset);

// Code points of a text, a lone surrogate standing for itself; and back.
std::u32string CodePoints(const std::u16string& text);
std::u16string Units(char32_t c);

struct RescueResult {
  std::u16string Text;  // the text to convert: each rescued character replaced
  std::vector<TSubstitution> Substitutions;
  bool Complete = false;  // no character is left without a form
};

// Tries, for each character of `traditional` without a form, the character as typed, the
// traditional character's Japanese forms, then further variants of both; the first that
// converts wins. A typed "?" is never rescued. Texts whose characters do not pair up (the
// traditional form changed their number) are left as they are.
RescueResult RescueVariants(CharsetConverter& converter, const std::u16string& traditional,
                            const std::u16string& typed, Charset charset,
                            const VariantData* variants);

// Each character that has a form and a modern Japanese form that also has one is written in
// that form; characters without a form are left for the rescue to deal with.
std::u16string ApplyJapaneseForms(CharsetConverter& converter, const std::u16string& text,
                                  Charset charset, const VariantData* variants);

}  // namespace zuvikan
