// Name-aware kanji forms: among each character's possible forms, the combination a names
// dictionary attests.
#pragma once

#include <string>
#include <vector>

#include "core/text_services.h"
#include "core/variant_rescue.h"

namespace zuvikan {

enum class NameKind { kPerson, kFamily, kGiven };

// What the choice asks of a names dictionary; a person's key is the family name, a space and
// the given name. A table in tests, the built-in proper-names data in the program.
class NameDictionary {
 public:
  virtual ~NameDictionary() = default;
  // Whether some name of that kind starts with `prefix` (the empty prefix included).
  virtual bool HasPrefix(NameKind kind, const std::u16string& prefix) const = 0;
  // How well attested the name is; 0 when the dictionary lacks it.
  virtual int Weight(NameKind kind, const std::u16string& name) const = 0;
  // Whether the text is a family name of China (these keep their own characters).
  virtual bool IsChineseFamilyName(const std::u16string& text) const = 0;
  // Further forms of one character that the dictionary's own sources link to it.
  virtual std::u32string Variants(char32_t c) const = 0;
  // How many family and given names the dictionary writes with the character.
  virtual int NamesWith(char32_t c) const = 0;
};

// The forms chosen for the two name parts; a part is empty where the dictionary attests none
// and the conversion keeps its own result.
struct ChosenNameForms {
  std::u16string Family;
  std::u16string Given;
};

// The forms a typed character can take that the charset holds, best first: the Japanese forms
// of its traditional form, the traditional form, the character as typed and its Japanese
// forms, then further variants, the dictionary's last. Empty when none has a form.
std::u32string CharacterForms(TextServices& services, CharsetConverter& converter, char32_t typed,
                              Charset charset, const VariantData* variants,
                              const NameDictionary& names);

// The text with each old form replaced by its Japanese form where the dictionary's names write
// that form more often (廣 becomes 広; 龍 stays, since names write it as often as 竜).
std::u16string ModernNameForms(CharsetConverter& converter, const std::u16string& text,
                               Charset charset, const VariantData* variants,
                               const NameDictionary& names);

// A historical person's full name first, then a family name for the family part and a given
// name for the given part (either, where its own kind attests none); among attested combinations
// the best attested wins, then the one whose characters come first in CharacterForms. Its old
// forms then yield to ModernNameForms where each part so written is attested as a name too. A
// family name on the Chinese list whose own characters the charset holds keeps them.
ChosenNameForms ChooseNameForms(TextServices& services, const std::u16string& family,
                                const std::u16string& given, Charset charset,
                                const VariantData* variants, const NameDictionary& names);

}  // namespace zuvikan
