// The reading step: the source's reading, ranked among the other candidates of a name part.
#include "core/reading_step.h"

#include "core/jis_translate.h"
#include "core/kana.h"

namespace zuvikan {
namespace {

std::u16string FromReader(NameLookup& reader, const std::u16string& text, bool katakana,
                          NamePart part) {
  const std::u16string reading = reader.BestReading(text, part);
  return katakana ? ToKatakana(reading) : reading;
}

}  // namespace

std::u16string NoInputMethod::Reverse(const std::u16string&, bool) {
  throw InputMethodMissing{AppError::Wide(u"no input method")};
}

SourcedReading ReadFromSource(ReadingSource source, InputMethod& input_method, NameLookup& reader,
                              const std::u16string& text, bool katakana, NamePart part) {
  switch (source) {
    case ReadingSource::kBuiltin:
      return {FromReader(reader, text, katakana, part), false};
    case ReadingSource::kIme:
      try {
        return {input_method.Reverse(text, katakana), true};
      } catch (const InputMethodMissing& missing) {
        throw missing.error;
      }
    case ReadingSource::kAuto:
    default:
      break;
  }
  // An object that cannot be created or opened counts as missing; once it is open, its errors
  // are reported as with the input method chosen outright.
  try {
    return {input_method.Reverse(text, katakana), true};
  } catch (const InputMethodMissing&) {
    return {FromReader(reader, text, katakana, part), false};
  }
}

void ReadingStep::StartNames(TextServices& services, const std::vector<OwnReading>& own_readings,
                             const std::u16string& family_input, const std::u16string& given_input,
                             const TranslateOptions& options) {
  TranslateOptions family_options = options, given_options = options;
  family_options.OtherNamePart = given_input;
  given_options.OtherNamePart = family_input;
  // Converting ahead must not end the command: a failing service would stop it before the
  // first name's boxes are written.
  own_family_ = OwnReadingTable();
  own_given_ = OwnReadingTable();
  try {
    OwnReadingTable family, given;
    for (const OwnReading& line : own_readings) {
      family.Add(ConvertedName(services, line.Kanji, NamePart::kFamily, family_options), line.Kana);
      given.Add(ConvertedName(services, line.Kanji, NamePart::kGiven, given_options), line.Kana);
    }
    own_family_ = std::move(family);
    own_given_ = std::move(given);
  } catch (const AppError&) {
    for (const OwnReading& line : own_readings) {
      own_family_.Add(line.Kanji, line.Kana);
      own_given_.Add(line.Kanji, line.Kana);
    }
  }
  auto ahead = [&](const std::u16string& input, NamePart part, const TranslateOptions& o) {
    try {
      return ConvertedName(services, input, part, o);
    } catch (const AppError&) {
      return input;
    }
  };
  family_ = ahead(family_input, NamePart::kFamily, family_options);
  given_ = ahead(given_input, NamePart::kGiven, given_options);
  family_candidates_.clear();
  given_candidates_.clear();
}

const ReadingCandidates& ReadingStep::Candidates(NamePart part) const {
  static const ReadingCandidates kNone;
  if (part == NamePart::kFamily) return family_candidates_;
  if (part == NamePart::kGiven) return given_candidates_;
  return kNone;
}

std::u16string ReadingStep::Read(const std::u16string& text, bool katakana, NamePart part) {
  if (part == NamePart::kUnknown) {
    return ReadFromSource(source_, input_method_, *reader_, text, katakana, part).reading;
  }
  ReadingCandidates& candidates =
      part == NamePart::kFamily ? family_candidates_ : given_candidates_;
  candidates.clear();
  // The part read now is known exactly; the other is the earlier part's text, or before it
  // is read, the input converted ahead.
  (part == NamePart::kFamily ? family_ : given_) = text;
  const NameQuery query{text, part, katakana, family_, given_};
  // The input method's reading, when it made one, is the one the box shows, as without
  // candidates; the name reader's ranking adds the alternatives.
  SourcedReading sourced;
  if (source_ != ReadingSource::kBuiltin) {
    sourced = ReadFromSource(source_, input_method_, *reader_, text, katakana, part);
    // The player asked for the input method alone: its empty reading stands, and the convert
    // fails on it as it fails on the input method's other errors.
    if (source_ == ReadingSource::kIme && sourced.reading.empty()) return sourced.reading;
  }
  candidates = RankReadings(query, *reader_, part == NamePart::kFamily ? own_family_ : own_given_,
                            sourced.from_input_method ? sourced.reading : u"");
  return candidates.empty() ? sourced.reading : candidates.front().reading;
}

}  // namespace zuvikan
