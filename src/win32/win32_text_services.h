// The Win32 implementation of the conversion core's platform services.
#pragma once

#include <vector>

#include "builtin/reading_candidates.h"
#include "core/form_settings.h"
#include "core/text_services.h"

namespace zuvikan {

class Win32TextServices : public TextServices {
 public:
  Win32TextServices();
  std::u16string MapToTraditional(const std::u16string& text) override;
  std::unique_ptr<CharsetConverter> CreateCharsetConverter() override;
  std::string WideToSJIS(const std::u16string& text) override;
  std::u16string SJISToWide(const std::string& bytes) override;
  std::u16string GetReading(const std::u16string& text, bool katakana, NamePart part) override;
  void Beep() override;
  void SetBusyCursor(bool busy) override;
  // Where readings come from (configuration key "reading_source").
  void SetReadingSource(ReadingSource source) { reading_source_ = source; }
  // Whether the proper-names dictionary's readings come first (configuration key "name_forms").
  void UseProperNames(bool on) { proper_names_ = on; }
  bool SystemMapsTraditional() const { return system_maps_traditional_; }
  // Before a convert command: the player's table and both name parts as typed, so that each
  // part's reading knows the whole name. Forgets the candidates of the last command.
  void StartNames(const std::vector<OwnReading>& own_readings, const std::u16string& family_input,
                  const std::u16string& given_input);
  // The readings offered for a name part by its last GetReading of this command, best first;
  // the first is the reading GetReading returned.
  const ReadingCandidates& Candidates(NamePart part) const;

 private:
  ReadingSource reading_source_ = ReadingSource::kAuto;
  bool proper_names_ = false;
  unsigned long thread_locale_;  // read once, at program start
  // False where the system's mapping leaves simplified characters as they are (Wine): the
  // built-in table stands in.
  bool system_maps_traditional_;
  OwnReadingTable own_readings_;
  std::u16string family_;
  std::u16string given_;
  ReadingCandidates family_candidates_;
  ReadingCandidates given_candidates_;
};

}  // namespace zuvikan
