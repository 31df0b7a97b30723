// Defaults of the main form's configurable fields.
#include "core/form_settings.h"

namespace zuvikan {

const char16_t kDefaultTargetWindowClass[] = u"KOEI_NOBUNAGA_12_WINDOW";
const char16_t kDefaultTargetExe[] = u"Nobu12PK.exe";

FormSettings::FormSettings()
    : FTargetExe(kDefaultTargetExe), FTargetWindowClass(kDefaultTargetWindowClass) {
  // The typing slots: Ctrl+Alt+NumPad1..5; the switch: Pause alone.
  for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
    HotKey(slot).Modifiers = MOD_ALT_FLAG | MOD_CONTROL_FLAG;
    // Keypad digits have consecutive virtual-key codes, so the slot number doubles as the digit:
    // slot 1 gives 0x61 (NumPad1) and slot 5 gives 0x65 (NumPad5).
    HotKey(slot).VirtualKey = 0x61 + static_cast<uint32_t>(slot) - 1;
  }
  HotKey(kSwitchSlot).Modifiers = 0;
  HotKey(kSwitchSlot).VirtualKey = 0x13;
  // Ctrl+Alt+NumPad6 and Ctrl+Alt+NumPad0, beside the typing keys.
  FRosterNext.Modifiers = FRosterPrev.Modifiers = MOD_ALT_FLAG | MOD_CONTROL_FLAG;
  FRosterNext.VirtualKey = 0x66;
  FRosterPrev.VirtualKey = 0x60;
}

// The data arrives by pointer, so what it points to must stay alive while the returned options are
// in use.
TranslateOptions ConvertOptionsOf(const FormSettings& settings, const VariantData* variants,
                                  const NameDictionary* names, const PhraseTables* phrases) {
  TranslateOptions options;
  options.VariantRescue = settings.FVariantRescue;
  options.JapaneseForms = settings.FJapaneseForms;
  options.charset = settings.FCharset;
  options.Variants = variants;
  options.NameForms = settings.FNameForms;
  // With the flag off, the dictionary passed in is ignored and Names keeps the default that
  // TranslateOptions gives it. The phrase tables below follow the same pattern, whereas variants
  // is handed on whatever FVariantRescue says.
  if (options.NameForms) options.Names = names;
  options.Phrases = settings.FPhrases;
  if (options.Phrases) options.PhraseData = phrases;
  options.Words = settings.FOwnWords;
  return options;
}

}  // namespace zuvikan
