// One general converted as the convert command converts him, the results as values.
#include "core/convert_general.h"

#include "core/kana.h"
#include "core/phrase_conversion.h"
#include "core/rescue_display.h"

namespace zuvikan {
namespace {

bool SamePairs(const std::vector<TextPair>& a, const std::vector<TextPair>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].From != b[i].From || a[i].To != b[i].To) return false;
  }
  return true;
}

bool SameOptions(const TranslateOptions& a, const TranslateOptions& b) {
  return a.VariantRescue == b.VariantRescue && a.JapaneseForms == b.JapaneseForms &&
         a.charset == b.charset && a.Variants == b.Variants && a.NameForms == b.NameForms &&
         a.Names == b.Names && a.OtherNamePart == b.OtherNamePart && a.Phrases == b.Phrases &&
         a.PhraseData == b.PhraseData && SamePairs(a.Words, b.Words) &&
         SamePairs(a.OwnNames, b.OwnNames);
}

bool SameReadings(const std::vector<OwnReading>& a, const std::vector<OwnReading>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Kanji != b[i].Kanji || a[i].Kana != b[i].Kana) return false;
  }
  return true;
}

// A general's own reading in place of the computed one, as the reading box shows it: in the
// script the player chose, through Shift-JIS, red where "?" remains.
void TakeOwnReading(TextServices& services, const std::u16string& kana, bool katakana,
                    TJISTranslate& record) {
  if (kana.empty()) return;
  record.JISReading = services.WideToSJIS(katakana ? ToKatakana(kana) : ToHiragana(kana));
  record.Reading = services.SJISToWide(record.JISReading);
  record.ReadingHasUnmapped = HasUnmappedChar(record.Reading);
}

// A name part, knowing the other part as typed.
void ConvertNamePart(TextServices& services, const ReadingFunction& read,
                     const std::u16string& input, const std::u16string& other, NamePart part,
                     const GeneralSettings& settings, TJISTranslate& record) {
  TranslateOptions options = settings.options;
  options.OtherNamePart = other;
  TranslateText(services, read, input, true, settings.hiragana, settings.random, record, part,
                options);
}

// The biography: its own step, so that what works on whole text has one place to go. It writes
// the general's names as his boxes show them.
void ConvertBiography(TextServices& services, const ReadingFunction& read, const RosterRow& general,
                      const ConvertedGeneral& names, const GeneralSettings& settings,
                      TJISTranslate& record) {
  TranslateOptions options = settings.options;
  GiveOwnNames(options, general.family, names.family.Text, general.given, names.given.Text);
  TranslateText(services, read, TrimLineBreak(general.biography), false, settings.hiragana,
                settings.random, record, NamePart::kUnknown, options);
}

}  // namespace

RosterRowState RowStateOf(const std::vector<TColor>& result_colors) {
  RosterRowState state = RosterRowState::kNormal;
  for (TColor color : result_colors) {
    if (color == clRed) return RosterRowState::kUnmapped;
    if (color == clRescued) state = RosterRowState::kRescued;
  }
  return state;
}

TColor RowStateColor(RosterRowState state) {
  switch (state) {
    case RosterRowState::kUnmapped:
    case RosterRowState::kFailed:
      return clRed;
    case RosterRowState::kRescued:
      return clRescued;
    case RosterRowState::kNormal:
      break;
  }
  return clWindowText;
}

bool GeneralSettings::operator==(const GeneralSettings& other) const {
  return hiragana == other.hiragana && random == other.random && source == other.source &&
         proper_names == other.proper_names && SameReadings(own_readings, other.own_readings) &&
         SameOptions(options, other.options);
}

GeneralSettings GeneralSettingsOf(const FormSettings& settings, bool hiragana, bool random,
                                  const VariantData* variants, const NameDictionary* names,
                                  const PhraseTables* phrases) {
  GeneralSettings general;
  general.hiragana = hiragana;
  general.random = random;
  general.source = settings.FReadingSource;
  general.proper_names = settings.FNameForms;
  general.own_readings = settings.FOwnReadings;
  // The dictionary and the phrase tables are looked at only when the options ask for them.
  general.options =
      ConvertOptionsOf(settings, variants, settings.FNameForms ? names : nullptr, phrases);
  return general;
}

ConvertedGeneral ConvertGeneral(TextServices& services, const GeneralReaders& readers,
                                const RosterRow& general, const GeneralSettings& settings) {
  ConvertedGeneral result;
  // A step of this conversion's own: nothing of one general's reading stays for the next.
  ReadingStep step(readers.input_method, settings.proper_names && readers.proper_names != nullptr
                                             ? *readers.proper_names
                                             : readers.names);
  step.SetSource(settings.source);
  const ReadingFunction read = [&step](const std::u16string& text, bool katakana, NamePart part) {
    return step.Read(text, katakana, part);
  };
  try {
    // Each part's reading is chosen knowing the whole name (a Chinese family name, say).
    step.StartNames(services, settings.own_readings, general.family, general.given,
                    settings.options);
    ConvertNamePart(services, read, general.family, general.given, NamePart::kFamily, settings,
                    result.family);
    result.family_candidates = step.Candidates(NamePart::kFamily);
    result.done = 1;
    ConvertNamePart(services, read, general.given, general.family, NamePart::kGiven, settings,
                    result.given);
    result.given_candidates = step.Candidates(NamePart::kGiven);
    result.done = 2;
    ConvertBiography(services, read, general, result, settings, result.biography);
    result.done = 3;
    // The general's own readings replace the computed ones, as the player's own readings do,
    // in the script the computed ones take.
    TakeOwnReading(services, general.reading1, !settings.hiragana, result.family);
    TakeOwnReading(services, general.reading2, !settings.hiragana, result.given);
  } catch (const AppError& error) {
    result.error = error;
    result.state = RosterRowState::kFailed;
    return result;
  }
  result.state =
      RowStateOf({TranslationColor(result.family), TranslationColor(result.given),
                  StateColor(result.family.ReadingHasUnmapped),
                  StateColor(result.given.ReadingHasUnmapped), TranslationColor(result.biography)});
  return result;
}

}  // namespace zuvikan
