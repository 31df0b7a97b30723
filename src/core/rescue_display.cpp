// Colour and tooltip of a result whose characters the variant rescue replaced.
#include "core/rescue_display.h"

namespace zuvikan {

TColor TranslationColor(const TJISTranslate& translation) {
  if (translation.HasUnmapped) return clRed;
  return translation.Substitutions.empty() ? clWindowText : clRescued;
}

std::u16string SubstitutionTip(const TJISTranslate& translation) {
  std::u16string tip;
  for (const TSubstitution& s : translation.Substitutions) {
    if (!tip.empty()) tip += u' ';
    tip += s.From + u"\u2192" + s.To;
  }
  // Each phrase choice on a line of its own, after the substitutions.
  for (const TPhraseChoice& c : translation.PhraseChoices) {
    if (!tip.empty()) tip += u'\n';
    tip += c.From + u"\u2192" + c.CharForm + u" kept as " + c.Chosen + u" in " + c.Phrase;
  }
  return tip;
}

}  // namespace zuvikan
