// One general converted as the convert command converts him: the kanji and readings of both name
// parts, the biography, the readings offered, and the state the result shows, all as values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/form_settings.h"
#include "core/jis_translate.h"
#include "core/own_readings.h"
#include "core/reading_candidates.h"
#include "core/reading_step.h"
#include "core/result_display.h"
#include "core/roster_reader.h"
#include "core/text_services.h"

namespace zuvikan {

// How a converted general shows: red while "?" remains or when he did not convert, blue where
// characters were substituted.
enum class RosterRowState { kNormal, kUnmapped, kRescued, kFailed };

// The worst of a general's results: "?" in any of them outweighs a substitution.
RosterRowState RowStateOf(const std::vector<TColor>& result_colors);
TColor RowStateColor(RosterRowState state);

// Everything the settings and the form decide about a conversion. Two conversions under equal
// settings give the same results (a random reading aside).
struct GeneralSettings {
  bool hiragana = false;
  bool random = false;
  ReadingSource source = ReadingSource::kAuto;
  // The names dictionary reads the name parts ("name_forms").
  bool proper_names = false;
  std::vector<OwnReading> own_readings;
  TranslateOptions options;

  bool operator==(const GeneralSettings& other) const;
};

// The settings' conversion with the reading script and randomness the form's buttons chose.
GeneralSettings GeneralSettingsOf(const FormSettings& settings, bool hiragana, bool random,
                                  const VariantData* variants, const NameDictionary* names,
                                  const PhraseTables* phrases = nullptr);

// What reads the name parts: the platform's input method and name readers. `proper_names`
// stands ahead of `names` where the settings ask for it; without it, `names` reads alone.
struct GeneralReaders {
  InputMethod& input_method;
  NameLookup& names;
  NameLookup* proper_names = nullptr;
};

struct ConvertedGeneral {
  TJISTranslate family, given, biography;
  // The readings offered for each name part, best first.
  ReadingCandidates family_candidates, given_candidates;
  RosterRowState state = RosterRowState::kNormal;
  // How many of the three results (family, given, biography) were made before a failure; all
  // three when none failed.
  int done = 0;
  // What stopped the conversion; state is then kFailed.
  std::optional<AppError> error;
};

// Converts a general: each name part knowing the other, the biography without its last line
// break, the general's own readings (reading1, reading2; kana in either script) in place of the
// computed ones; the biography writes his names as the name parts came out. Raises nothing: a
// failure is kept in the result, with the results made before it.
ConvertedGeneral ConvertGeneral(TextServices& services, const GeneralReaders& readers,
                                const RosterRow& general, const GeneralSettings& settings);

}  // namespace zuvikan
