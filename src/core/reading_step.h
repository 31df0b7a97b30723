// The reading step of the convert command: which source reads a name, the player's table, the
// ranked candidates of both name parts, and the names converted ahead.
#pragma once

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/form_settings.h"
#include "core/reading_candidates.h"
#include "core/text_services.h"
#include "core/variant_rescue.h"

namespace zuvikan {

// Raised by an input method that cannot be had (not registered, not created, not opened): the
// automatic choice then reads with the name reader, the input method chosen outright reports
// `error`.
struct InputMethodMissing {
  AppError error;
};

// The system's input method: text in, reading out, or an error.
class InputMethod {
 public:
  virtual ~InputMethod() = default;
  // The reverse conversion of the whole text, in katakana or hiragana. Raises
  // InputMethodMissing before the input method is open, AppError once it is.
  virtual std::u16string Reverse(const std::u16string& text, bool katakana) = 0;
};

// An input method that is never there: readings come from the name reader alone.
class NoInputMethod : public InputMethod {
 public:
  std::u16string Reverse(const std::u16string&, bool) override;
};

struct SourcedReading {
  std::u16string reading;
  bool from_input_method = false;
};

// One reading from the chosen source. In the automatic choice the input method is asked on
// every call, not once per run: the look-up fails fast where it is missing, and an input
// method installed or removed while the tool runs is seen at the next conversion.
SourcedReading ReadFromSource(ReadingSource source, InputMethod& input_method, NameLookup& reader,
                              const std::u16string& text, bool katakana, NamePart part);

class ReadingStep {
 public:
  ReadingStep(InputMethod& input_method, NameLookup& reader)
      : input_method_(input_method), reader_(&reader) {}

  void SetSource(ReadingSource source) { source_ = source; }

  // Before a convert command: the player's table and both name parts as typed, converted as
  // the command will convert them (with `options`, each part's OtherNamePart the other part as
  // typed), so that each part's reading knows the whole name. Converting ahead never raises: where
  // it fails, the text as typed stands in, and each name's own conversion raises the failure at its
  // turn. Forgets the candidates of the last command.
  void StartNames(TextServices& services, const std::vector<OwnReading>& own_readings,
                  const std::u16string& family_input, const std::u16string& given_input,
                  const TranslateOptions& options);

  // The reading of a converted text: for a name part, the first of its ranked candidates;
  // otherwise the source's reading alone. Raises the input method's errors.
  std::u16string Read(const std::u16string& text, bool katakana, NamePart part);

  // The readings offered for a name part by its last Read of this command, best first; the
  // first is the reading Read returned.
  const ReadingCandidates& Candidates(NamePart part) const;

 private:
  InputMethod& input_method_;
  NameLookup* reader_;
  ReadingSource source_ = ReadingSource::kAuto;
  // The player's table keyed as each part converts: a name's attested form can depend on
  // the part and on the other part.
  OwnReadingTable own_family_;
  OwnReadingTable own_given_;
  std::u16string family_;
  std::u16string given_;
  ReadingCandidates family_candidates_;
  ReadingCandidates given_candidates_;
};

}  // namespace zuvikan
