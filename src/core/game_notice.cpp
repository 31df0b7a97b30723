// The strip in front of the game.
#include "core/game_notice.h"

#include "core/jis_translate.h"
#include "core/typing_plan.h"
#include "core/utf.h"

namespace zuvikan {

GameNoticeText RosterGameNotice(const std::u16string& list_caption, const RosterRow& row,
                                const RosterExportRow& view) {
  GameNoticeText notice;
  notice.line = list_caption + u" " + row.family + row.given;
  std::u16string marked;
  const auto results = SlotResults(view);
  for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
    // Slots count from 1, the results from 0. With a ? in slots 2 and 3 only, marked ends up as
    // those two labels with one separator between them.
    if (!HasUnmappedChar(*results[slot - 1])) continue;
    marked += (marked.empty() ? u"" : u"、") + SlotBoxLabel(slot);
  }
  std::u16string warning;
  if (!marked.empty()) warning = U16("有 ?：") + marked;
  for (const auto& [aside, label] :
       {std::pair{&row.not_kana1, "读音1"}, std::pair{&row.not_kana2, "读音2"}}) {
    if (aside->empty()) continue;
    warning += (warning.empty() ? u"" : u"；") + U16(label) + u"“" + *aside + U16("”不是假名");
  }
  // A failed conversion overrides instead of adding: the marks and readings gathered above are
  // dropped and only the note is told.
  if (view.state == RosterRowState::kFailed) warning = U16("转换失败：") + view.note;
  notice.warning = warning;
  return notice;
}

}  // namespace zuvikan
