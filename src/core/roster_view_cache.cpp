// The roster's rows as the list and the export show them, each converted once per settings.
#include "core/roster_view_cache.h"

namespace zuvikan {

// Converts roster rows for display and keeps each result until the settings change. View() and
// Put() both go through Adopt() first, so views_ never mixes results of different settings.
// Results are found by index alone, so Reset() must come first and again whenever the rows change.
RosterExportRow ConvertRosterRow(const RowConverter& converter, const RosterRow& row,
                                 const GeneralSettings& settings) {
  return RosterRowView(row, ConvertGeneral(converter.services, converter.readers, row, settings),
                       converter.error_text);
}

void RosterViewCache::Reset(size_t count) { views_.assign(count, std::nullopt); }

void RosterViewCache::Adopt(const GeneralSettings& settings) {
  if (settings == settings_) return;
  views_.assign(views_.size(), std::nullopt);
  settings_ = settings;
}

// The reference points into views_: a Reset(), a change of settings or a Put() for this row ends
// its use.
const RosterExportRow& RosterViewCache::View(size_t index, const RosterRow& row,
                                             const GeneralSettings& settings,
                                             const RowConverter& converter) {
  Adopt(settings);
  std::optional<RosterExportRow>& cached = views_[index];
  if (!cached) cached = ConvertRosterRow(converter, row, settings);
  return *cached;
}

void RosterViewCache::Put(size_t index, RosterExportRow view, const GeneralSettings& settings) {
  Adopt(settings);
  views_[index] = std::move(view);
}

}  // namespace zuvikan
