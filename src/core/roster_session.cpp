// The open roster: its rows, the row loaded, the rows typed, and the captions that show them.
#include "core/roster_session.h"

#include <utility>

#include "core/hot_keys.h"
#include "core/utf.h"

namespace zuvikan {

// Steps through a roster one row at a time and turns its state into captions and progress text.
// Two sets of marks share the row index: typed_, which is restored from and handed back as
// progress, and typed_slots_, which starts at zero and stays in this session. Select() or the
// restored progress sets current_, and MarkCurrentTyped() then marks that row, refusing while
// current_ is -1.
RosterSession::RosterSession(std::u16string path, std::vector<RosterRow> rows,
                             const RosterProgress& progress, bool read_whole)
    : path_(std::move(path)),
      rows_(std::move(rows)),
      progress_names_(ProgressKeysOf(rows_)),
      typed_(progress.typed),
      read_whole_(read_whole) {
  // Saved marks can be of another length: {true} against three rows becomes true, false, false,
  // and surplus marks are cut.
  typed_.resize(rows_.size(), false);
  typed_slots_.assign(rows_.size(), 0);
  if (progress.current >= 0 && static_cast<size_t>(progress.current) < rows_.size()) {
    current_ = progress.current;
  }
}

bool RosterSession::Select(long index) {
  if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return false;
  current_ = index;
  return true;
}

bool RosterSession::MarkCurrentTyped(int slot, unsigned wanted) {
  if (current_ < 0 || slot < 1 || slot > kTypingSlotCount) return false;
  const size_t row = static_cast<size_t>(current_);
  if (typed_[row]) return false;
  const unsigned bit = 1u << (slot - 1);
  if ((typed_slots_[row] & bit) != 0) return false;
  typed_slots_[row] |= bit;
  // Only the bits in wanted count: with 0b00111, slots 1 and 3 give 0b00101, and slot 2 completes
  // the row. If wanted is 0, the first slot typed completes it.
  typed_[row] = (typed_slots_[row] & wanted) == wanted;
  return true;
}

// The index is not checked and must be below size().
std::u16string RosterSession::TypedCell(size_t index) const {
  if (typed_[index]) return u"✓";
  std::u16string slots;
  for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
    if ((typed_slots_[index] & (1u << (slot - 1))) == 0) continue;
    if (!slots.empty()) slots += u',';
    slots += static_cast<char16_t>(u'0' + slot);
  }
  return slots;
}

RosterProgress RosterSession::Progress() const {
  RosterProgress progress;
  progress.current = current_;
  progress.typed = typed_;
  return progress;
}

std::u16string RosterSession::ListCaption() const {
  const std::string at = current_ < 0 ? "-" : std::to_string(current_ + 1);
  return U16("名单 ") + Utf8ToUtf16(at + "/" + std::to_string(rows_.size()));
}

std::u16string RosterSession::ExportingCaption(size_t done) const {
  return ListCaption() + U16(" 导出中 ") +
         Utf8ToUtf16(std::to_string(done) + "/" + std::to_string(rows_.size()));
}

std::u16string RosterSession::MainCaption(const std::u16string& own_caption, bool at_end) const {
  std::u16string caption = own_caption + u" - " + ListCaption();
  // The end notice takes the place of the loaded row's name.
  if (at_end) return caption + U16(" 已是最后一个");
  if (current_ >= 0) {
    const RosterRow& loaded = rows_[static_cast<size_t>(current_)];
    caption += u" " + loaded.family + loaded.given;
  }
  return caption;
}

std::string RosterSession::ProgressFileText() const {
  return FormatRosterProgress(Progress(), progress_names_);
}

}  // namespace zuvikan
