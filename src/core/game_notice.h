// The strip shown in front of the game while a roster is open: which general is loaded, and in
// red what the player would otherwise not see there, a "?" or a reading that is no kana.
#pragma once

#include <string>

#include "core/roster_export.h"
#include "core/roster_reader.h"

namespace zuvikan {

struct GameNoticeText {
  std::u16string line;     // "名单 3/40 织田信长"
  std::u16string warning;  // shown in red; empty when there is nothing to warn of
};

// `list_caption` is the roster's own caption ("名单 3/40"); `view` the row as the boxes show it.
GameNoticeText RosterGameNotice(const std::u16string& list_caption, const RosterRow& row,
                                const RosterExportRow& view);

// How long the strip stays.
constexpr unsigned kGameNoticeMs = 3000;

}  // namespace zuvikan
