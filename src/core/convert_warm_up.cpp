// A convert's work run ahead on the names in the boxes, its results thrown away.
#include "core/convert_warm_up.h"

#include "core/quiet_text_services.h"

namespace zuvikan {
namespace {

// A general and a biography that walk every step a biography's convert takes (the general's
// own names, another general's whole name, phrases of both tables: 皇后, 头发 to 頭髪, 交叉),
// long enough and in common words, so that the character tables' lines a biography uses are
// loaded too.
constexpr char16_t kStandInFamily[] = u"织田";
constexpr char16_t kStandInGiven[] = u"信长";
constexpr char16_t kStandInBiography[] =
    u"织田信长与德川家康结盟，皇后与太后剪去头发，道路交叉处设关。少时家贫，以勇力闻名乡里，"
    u"后随父出征，屡立战功，被任命为将军。天下大乱之际，诸侯并起，他据守城池，招募士兵，"
    u"修筑城墙，整顿军纪，百姓归附。其后率军渡河，攻克敌国，斩杀敌将于阵前，威震四方。"
    u"晚年沉迷于茶道与和歌，病逝于京都，享年五十三岁，遗体葬于寺院之中。";

// Reads a unit of each entry's texts, so that the pages a longest match would fault on are in
// before the first convert: a biography's search lands anywhere in the tables.
char16_t TouchEntries(PhraseTable table) {
  char16_t sum = 0;
  for (const PhraseEntry& entry : table)
    sum = static_cast<char16_t>(sum + entry.From[0] + entry.To[0]);
  return sum;
}

}  // namespace

void WarmUpConvert(TextServices& services, NameLookup& names, NameLookup* proper_names,
                   const std::u16string& family, const std::u16string& given,
                   const GeneralSettings& settings) noexcept {
  try {
    // The input method is left out: a stand-in records what it is asked, and the reading the
    // player sees must come from the command alone.
    NoInputMethod no_input_method;
    QuietTextServices quiet(services);
    // The names' readers are what a first convert loads; the player's table and a random
    // reading load nothing of theirs.
    GeneralSettings warm = settings;
    warm.source = ReadingSource::kBuiltin;
    warm.random = false;
    warm.own_readings.clear();
    RosterRow general;
    const bool stand_in = family.empty() && given.empty();
    general.family = stand_in ? kStandInFamily : family;
    general.given = stand_in ? kStandInGiven : given;
    const TranslateOptions& options = settings.options;
    if (options.Phrases && options.PhraseData) {
      // Kept where the optimiser cannot drop the reads.
      volatile char16_t touched =
          TouchEntries(options.PhraseData->Chinese) + TouchEntries(options.PhraseData->Japanese);
      (void)touched;
      general.biography = kStandInBiography;
    }
    // Whatever failed here fails again in the command, which reports it.
    ConvertGeneral(quiet, {no_input_method, names, proper_names}, general, warm);
  } catch (...) {
  }
}

}  // namespace zuvikan
