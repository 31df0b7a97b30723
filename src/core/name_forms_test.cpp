// The name-aware forms: which attested combination wins, on a small dictionary and the fake.
#include "core/name_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/fake_text_services.h"
#include "core/jis_translate.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// 里 maps to 裏 although the names write 里見, so only the typed character in CharacterForms' list can
// reach that entry. The characters in no_form count as missing from the charset, which leaves 龙
// with 竜 and 龍 as its forms and 鿏 with none.
FakeTextServices MakeServices() {
  FakeTextServices services;
  services.traditional = {{u'龙', u'龍'}, {u'里', u'裏'},   {u'见', u'見'},
                          {u'于', u'於'}, {u'关', u'關'},   {u'冢', u'冢'},
                          {u'义', u'義'}, {u'鿏', u'鿏'}, {u'广', u'廣'}};
  // Simplified forms Shift-JIS lacks, and one character with no form in any of its variants.
  services.no_form = {u'龙', u'见', u'关', u'义', u'鿏', u'广'};
  return services;
}

// A character outside these few cases gets an empty list, so CharacterForms adds nothing for it. 塚
// is offered for 冢 only as a further variant, which places it after 冢 itself; 塚原 still wins
// because no name in the table starts with 冢.
class FakeVariants : public VariantData {
 public:
  std::u32string JapaneseForms(char32_t c) const override {
    switch (c) {
      case U'龍':
        return U"竜";
      case U'關':
        return U"関";
      case U'廣':
        return U"広";
      default:
        return U"";
    }
  }
  std::u32string FurtherVariants(char32_t c) const override { return c == U'冢' ? U"塚" : U""; }
};

class TableDictionary : public NameDictionary {
 public:
  std::map<std::u16string, int> persons, families, givens;
  // 关 is listed although the charset has no form for it: OwnForms then returns nothing, and
  // ChooseNameForms goes on to the dictionary's 関 as it does for other names.
  std::set<std::u16string> chinese = {u"于", u"於", u"關", u"関", u"关"};

  // The map is sorted, so lower_bound lands on the first key not below the prefix, and if that key
  // doesn't start with it, no key does. For 里 among the persons it lands on 里見 義堯. The empty
  // prefix matches in a table that has at least one entry.
  bool HasPrefix(NameKind kind, const std::u16string& prefix) const override {
    const auto& table = Table(kind);
    auto it = table.lower_bound(prefix);
    return it != table.end() && it->first.compare(0, prefix.size(), prefix) == 0;
  }
  int Weight(NameKind kind, const std::u16string& name) const override {
    const auto& table = Table(kind);
    auto it = table.find(name);
    return it == table.end() ? 0 : it->second;
  }
  bool IsChineseFamilyName(const std::u16string& text) const override {
    return chinese.count(text) != 0;
  }
  std::u32string Variants(char32_t c) const override { return c == U'冲' ? U"沖" : U""; }
  // A character without an entry counts as 0, and ModernNameForms asks for strictly more uses, so
  // 關 would stay even though 関 is its Japanese form.
  int NamesWith(char32_t c) const override {
    auto it = uses.find(c);
    return it == uses.end() ? 0 : it->second;
  }
  std::map<char32_t, int> uses;

 private:
  const std::map<std::u16string, int>& Table(NameKind kind) const {
    return kind == NameKind::kPerson ? persons : kind == NameKind::kFamily ? families : givens;
  }
};

// The weights are set against the search's factor of 2. 竜造寺 is tried first with 9, and 龍造寺 would
// need more than 18 to replace it; 竜 and 龍 tie at 1, so the first one stays.
TableDictionary MakeDictionary() {
  TableDictionary names;
  names.persons = {{u"龍造寺 隆信", 1}, {u"里見 義堯", 1}, {u"寺沢 廣高", 1}, {u"松前 慶廣", 1}};
  // The modern form is the commoner family name; only the person's entry says otherwise.
  names.families = {{u"竜造寺", 9}, {u"龍造寺", 2}, {u"里見", 5}, {u"塚原", 4},
                    {u"於", 3},     {u"関", 7},     {u"龍", 1},   {u"竜", 1},
                    {u"沖田", 3},   {u"寺沢", 4},   {u"松前", 3}, {u"佐々木", 6}};
  // 広高 is listed and 慶広 is not, so 寺沢 廣高 becomes 寺沢 広高 while 松前 慶廣 stays as it is.
  names.givens = {{u"隆信", 6}, {u"卜伝", 2}, {u"義堯", 1}, {u"広高", 1}, {u"廣高", 1}};
  // Names write 広 more than 廣, and 龍 as often as 竜.
  names.uses = {{U'広', 10}, {U'廣', 5}, {U'龍', 9}, {U'竜', 9}};
  return names;
}

const FakeVariants kVariants;

TEST(NameForms, ChoosesTheAttestedCombination) {
  struct Case {
    const char* name;
    std::u16string family, given;
    std::u16string chosen_family, chosen_given;
  } cases[] = {
      {"a person's full name outranks a commoner family name", u"龙造寺", u"隆信", u"龍造寺",
       u"隆信"},
      {"the person is found through the typed, not the traditional, character", u"里见", u"义堯",
       u"里見", u"義堯"},
      {"without a person, the best attested family name", u"龙造寺", u"政家", u"竜造寺", u""},
      {"a further variant the family name attests", u"冢原", u"卜伝", u"塚原", u"卜伝"},
      {"a given name alone", u"", u"隆信", u"", u"隆信"},
      {"a given name written as the dictionary writes a family name", u"", u"冢原", u"", u"塚原"},
      {"a name the dictionary lacks keeps the conversion's result", u"山本", u"勘助", u"", u""},
      {"a character with no form anywhere leaves its part alone", u"鿏原", u"隆信", u"", u"隆信"},
      {"a one-character Chinese family name keeps its own character", u"于", u"禁", u"于", u""},
      {"a Chinese family name without a form of its own takes the dictionary's", u"关", u"羽",
       u"関", u""},
      {"equal weights: the Japanese form comes first", u"龙", u"", u"竜", u""},
      {"a variant only the dictionary links", u"冲田", u"", u"沖田", u""},
      {"a person in an old form names write less takes the modern form names attest", u"寺沢",
       u"广高", u"寺沢", u"広高"},
      {"an old form stays where the modern spelling is no name", u"松前", u"慶广", u"松前",
       u"慶廣"},
      {"a character typed twice is the repeat mark the name writes", u"佐佐木", u"", u"佐々木",
       u""},
  };
  const TableDictionary names = MakeDictionary();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fake for each case, so that nothing it records, such as reading_requests, carries
    // over.
    FakeTextServices services = MakeServices();
    ChosenNameForms chosen =
        ChooseNameForms(services, c.family, c.given, Charset::kCp932, &kVariants, names);
    EXPECT_EQ(Utf16ToUtf8(chosen.Family), Utf16ToUtf8(c.chosen_family));
    EXPECT_EQ(Utf16ToUtf8(chosen.Given), Utf16ToUtf8(c.chosen_given));
  }
}

// Both added persons weigh 1 and 於, the traditional form, would be tried before 于, so an ordinary
// search would settle on 於. The Chinese list narrows the family to 于 alone. 禁 is in neither the
// family nor the given table, so getting it back shows that the person entry was matched.
TEST(NameForms, ChineseFamilyNameKeepsItsCharacterInAPersonToo) {
  TableDictionary names = MakeDictionary();
  names.persons[u"於 禁"] = 1;
  names.persons[u"于 禁"] = 1;
  FakeTextServices services = MakeServices();
  ChosenNameForms chosen =
      ChooseNameForms(services, u"于", u"禁", Charset::kCp932, &kVariants, names);
  EXPECT_EQ(Utf16ToUtf8(chosen.Family), "于");
  EXPECT_EQ(Utf16ToUtf8(chosen.Given), "禁");
}

// Through the conversion: the option decides the bytes and the reading's text, and without it
// (or for the biography) the result is the conversion's own.
TEST(NameForms, TranslateTextUsesTheChoiceOnlyWhenAsked) {
  const TableDictionary names = MakeDictionary();
  TranslateOptions on;
  on.Variants = &kVariants;
  on.NameForms = true;
  on.Names = &names;
  on.OtherNamePart = u"隆信";
  // A copy, so that NameForms is the one option that differs between the two.
  TranslateOptions off = on;
  off.NameForms = false;
  FakeTextServices services = MakeServices();
  TJISTranslate record;
  TranslateText(services, u"里见", true, true, false, record, NamePart::kFamily, on);
  EXPECT_EQ(Utf16ToUtf8(record.Text), "里見");
  EXPECT_EQ(record.JISText, services.Encode(u"里見"));
  EXPECT_FALSE(record.HasUnmapped);
  EXPECT_EQ(Utf16ToUtf8(services.reading_requests.back()), "里見");

  TranslateText(services, u"里见", true, true, false, record, NamePart::kFamily, off);
  // Same input as above: without the choice, 里 follows the character mapping to 裏.
  EXPECT_EQ(Utf16ToUtf8(record.Text), "裏見");
  TranslateText(services, u"里见", false, true, false, record, NamePart::kUnknown, on);
  EXPECT_EQ(Utf16ToUtf8(record.Text), "裏見");
  // A name the dictionary lacks: the conversion's own result, beep and all.
  TranslateText(services, u"关见x", false, true, false, record, NamePart::kGiven, on);
  EXPECT_EQ(Utf16ToUtf8(record.Text), "關見x");
}

}  // namespace
}  // namespace zuvikan
