// Words, own names and phrases written into the kanji conversion's texts.
#include "core/phrase_conversion.h"

#include <algorithm>

#include "core/blanks.h"
#include "core/phrase_person_names.h"

namespace zuvikan {
namespace {

// Words, own names and other persons' names are written exactly as their table gives them; only
// phrases go through PhraseUnit and the Japanese forms.
bool Fixed(const PhraseSpan& span) { return span.Kind != PhraseKind::kPhrase; }

// A phrase's unit for the text: its own where it has a form, else its Japanese form where the
// options write Japanese forms and that has one (曆 of 延曆 is 暦), else the character
// mapping's.
char16_t PhraseUnit(CharsetConverter& converter, const PhraseSpan& span, size_t k,
                    char16_t fallback, const TranslateOptions& options) {
  const char16_t unit = span.To[k];
  const Charset charset = options.charset;
  // For code page 932 the span's flag already tells whether a form may be missing, which saves
  // asking the converter; for another charset the flag is not relied on and each unit is tested.
  const bool check = span.LacksShiftJis || charset != Charset::kCp932;
  if (!check || HasForm(converter, unit, charset)) return unit;
  if (options.JapaneseForms && options.Variants) {
    for (char32_t form : options.Variants->JapaneseForms(unit)) {
      // One unit must replace one unit, so a form beyond 0xFFFF, which takes two, is passed over.
      if (form <= 0xFFFF && HasForm(converter, form, charset)) return static_cast<char16_t>(form);
    }
  }
  return fallback;
}

bool UsesOwnNames(const TranslateOptions& options, NamePart part) {
  return options.Phrases && part == NamePart::kUnknown && !options.OwnNames.empty();
}

}  // namespace

bool UsesPhrases(const TranslateOptions& options, NamePart part) {
  return (options.Phrases && options.PhraseData) || !options.Words.empty() ||
         UsesOwnNames(options, part) || UsesPersonNames(options, part);
}

bool HoldsWord(const std::u16string& text, const TranslateOptions& options) {
  return std::any_of(options.Words.begin(), options.Words.end(), [&](const TextPair& word) {
    // An empty From would be found at position 0 of every text, so it is skipped.
    return !word.From.empty() && text.find(word.From) != std::u16string::npos;
  });
}

PhraseMapped MapPhrases(TextServices& services, CharsetConverter& converter,
                        const std::u16string& source, NamePart part,
                        const TranslateOptions& options) {
  PhraseMapped mapped;
  mapped.Characters = services.MapToTraditional(source);
  mapped.Traditional = mapped.Characters;
  mapped.Typed = source;
  // Spans are placed unit for unit; a mapping that changed the length cannot take them.
  if (mapped.Characters.size() != source.size()) return mapped;
  const std::vector<PhraseEntry> words = PhraseEntriesOf(options.Words);
  const std::vector<PhraseEntry> names =
      UsesOwnNames(options, part) ? PhraseEntriesOf(options.OwnNames) : std::vector<PhraseEntry>();
  // Other generals' names after the general's own, which may hold them (a son's name).
  const std::vector<TextPair> person_pairs =
      UsesPersonNames(options, part) ? PersonNamesIn(services, source, mapped.Characters, options)
                                     : std::vector<TextPair>();
  const std::vector<PhraseEntry> persons = PhraseEntriesOf(person_pairs);
  std::vector<KindedTable> tables = {{words, PhraseKind::kWord},
                                     {names, PhraseKind::kOwnName},
                                     {persons, PhraseKind::kPersonName}};
  if (options.Phrases && options.PhraseData) {
    tables.push_back({options.PhraseData->Chinese, PhraseKind::kPhrase});
  }
  // Matching runs on the typed text; the equal lengths checked above let the spans' positions
  // index Characters, Traditional and Typed as well.
  mapped.Spans = SegmentPhrases(source, tables);
  for (const PhraseSpan& span : mapped.Spans) {
    for (size_t k = 0; k < span.Length; ++k) {
      const size_t at = span.At + k;
      if (Fixed(span)) {
        // Fixed spans go into both texts, phrases into Traditional alone. `To` is read once per
        // matched unit, so it must be at least as long as the span.
        mapped.Traditional[at] = mapped.Typed[at] = span.To[k];
      } else {
        mapped.Traditional[at] = PhraseUnit(converter, span, k, mapped.Characters[at], options);
      }
    }
  }
  return mapped;
}

// Needs the fixed spans of `spans` in text order, and gives the list back with the Japanese
// phrases added. Fixed spans are copied through and the stretches between them go to `run`: with a
// name at units 2 and 3 of a text of 6, it handles 0 to 2, then 4 to 6. Chinese phrases don't
// divide the text, so their units can still take Japanese forms.
std::u16string JapaneseFormsWithPhrases(CharsetConverter& converter, const std::u16string& text,
                                        std::vector<PhraseSpan>& spans,
                                        const TranslateOptions& options) {
  const Charset charset = options.charset;
  const bool phrases = options.Phrases && options.PhraseData;
  std::u16string out;
  // The runs between words and names take the Japanese phrases, then the characters' forms.
  auto run = [&](size_t begin, size_t end) {
    // The view is cut at `end` so that no phrase reaches into the next word or name; the positions
    // found in it count from `begin` and are shifted back to the whole text.
    const std::u16string_view part = std::u16string_view(text).substr(0, end);
    std::vector<PhraseSpan> found;
    if (phrases) {
      const KindedTable japanese[] = {{options.PhraseData->Japanese, PhraseKind::kPhrase}};
      for (const PhraseSpan& s : SegmentPhrases(part.substr(begin), japanese)) {
        found.push_back({s.At + begin, s.Length, s.To, s.Kind, s.LacksShiftJis});
      }
    }
    size_t at = begin;
    for (const PhraseSpan& s : found) {
      out += ApplyJapaneseForms(converter, text.substr(at, s.At - at), charset, options.Variants);
      for (size_t k = 0; k < s.Length; ++k) {
        const std::u16string own =
            ApplyJapaneseForms(converter, text.substr(s.At + k, 1), charset, options.Variants);
        out += PhraseUnit(converter, s, k, own[0], options);
      }
      at = s.At + s.Length;
    }
    out += ApplyJapaneseForms(converter, text.substr(at, end - at), charset, options.Variants);
    spans.insert(spans.end(), found.begin(), found.end());
  };
  size_t at = 0;
  // Loops over a copy, since `run` appends to `spans` and could invalidate the iterators.
  for (const PhraseSpan& span : std::vector<PhraseSpan>(spans)) {
    if (!Fixed(span)) continue;
    run(at, span.At);
    out += text.substr(span.At, span.Length);
    at = span.At + span.Length;
  }
  run(at, text.size());
  // The spans `run` added stand at the end; the sort restores text order, and being stable it
  // keeps a span that was there before ahead of a Japanese one with the same start.
  std::stable_sort(spans.begin(), spans.end(),
                   [](const PhraseSpan& a, const PhraseSpan& b) { return a.At < b.At; });
  return out;
}

std::vector<TPhraseChoice> PhraseChoicesOf(CharsetConverter& converter,
                                           const std::u16string& source, const PhraseMapped& mapped,
                                           const std::vector<PhraseSpan>& spans,
                                           const std::u16string& result,
                                           const TranslateOptions& options) {
  std::vector<TPhraseChoice> choices;
  // The comparison below goes by position, so it needs all three texts equally long.
  if (result.size() != source.size() || mapped.Characters.size() != source.size()) return choices;
  for (const PhraseSpan& span : spans) {
    for (size_t at = span.At; at < span.At + span.Length; ++at) {
      // The baseline is what the character would have become without the span; only a unit that
      // differs from it counts as a choice, and a repeated choice is listed once.
      std::u16string own = mapped.Characters.substr(at, 1);
      if (options.JapaneseForms) {
        own = ApplyJapaneseForms(converter, own, options.charset, options.Variants);
      }
      const std::u16string chosen = result.substr(at, 1);
      if (chosen == own || chosen == u"?") continue;
      TPhraseChoice choice{source.substr(at, 1), own, chosen, source.substr(span.At, span.Length)};
      if (std::find(choices.begin(), choices.end(), choice) == choices.end()) {
        choices.push_back(std::move(choice));
      }
    }
  }
  return choices;
}

void GiveOwnNames(TranslateOptions& options, const std::u16string& typed_family,
                  const std::u16string& family, const std::u16string& typed_given,
                  const std::u16string& given) {
  // With Phrases off, OwnNames keeps whatever it held, and UsesOwnNames ignores it then.
  if (!options.Phrases) return;
  const std::u16string f = TrimBlanks(typed_family);
  const std::u16string g = TrimBlanks(typed_given);
  // The whole name first: as the longer text it is matched first anyway.
  options.OwnNames = {{f + g, family + given}, {f, family}, {g, given}};
}

}  // namespace zuvikan
