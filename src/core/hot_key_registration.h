// Which hot keys the tool holds in the system's table, in what order they are tried, what a
// refusal stops, and what the player is told of it: the typing slots, the roster's two keys and
// the settings window's rows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/form_settings.h"
#include "core/hot_keys.h"

namespace zuvikan {

// A hot key's identifier is its settings window row: the slots 1 to 6, then the roster's keys.
constexpr int kRosterNextHotKey = kHotKeySlotCount + 1;
constexpr int kRosterPrevHotKey = kHotKeySlotCount + 2;

// What the system said of a registration it refused.
struct HotKeyRefusal {
  // Another program (or the tool itself) holds the combination.
  bool taken = false;
  // The system's text for its error, and the error as the tool reports a failed system call.
  std::u16string system_text;
  std::u16string system_error;
};

// The system's table of hot keys; tests fill it with a fake that refuses where told.
class HotKeyTable {
 public:
  virtual ~HotKeyTable() = default;
  // Empty when the key is registered under `id`.
  virtual std::optional<HotKeyRefusal> Register(int id, const TMyHotKey& key) = 0;
  virtual void Unregister(int id) = 0;
};

// Who asks for the keys: the start-up (and the set given back), an opened roster, the settings
// window trying what the player chose.
enum class HotKeyUse { kSlots, kRosterKeys, kSettingsWindow };

struct HotKeyRegistrationPlan {
  std::vector<int> ids;  // in the order they are tried; keys that are off are left out
  // The first refusal ends the registration (the slots: later ones are named as left off).
  bool stop_at_refusal = false;
};

HotKeyRegistrationPlan PlanHotKeyRegistration(HotKeyUse use, const FormSettings& settings);

// Registers what the plan names; the refusals by identifier.
std::map<int, HotKeyRefusal> RegisterByPlan(HotKeyTable& table, const HotKeyRegistrationPlan& plan,
                                            const FormSettings& settings);

// What the player is told of a refused key, as each use words it.
std::u16string HotKeyRefusalMessage(HotKeyUse use, const FormSettings& settings, int id,
                                    const HotKeyRefusal& refusal);

// The slots, raising the refusal's message: the slots before it stay registered and work.
void RegisterSlotHotKeys(HotKeyTable& table, const FormSettings& settings);
void UnregisterSlotHotKeys(HotKeyTable& table, const FormSettings& settings);
// The roster's keys, both tried; the notice of those refused, a line each, or empty.
std::u16string RegisterRosterHotKeys(HotKeyTable& table, const FormSettings& settings);
void UnregisterRosterHotKeys(HotKeyTable& table);

// The settings window's rows of `wanted`, every one tried; the refused ones with the reason, and
// then none stays. The roster's keys stay only while a roster is open: else they wait for one.
std::map<int, std::u16string> TrySettingsHotKeys(HotKeyTable& table, const FormSettings& wanted,
                                                 bool roster_open);
// Releases the rows of `settings` that are in use.
void ReleaseSettingsHotKeys(HotKeyTable& table, const FormSettings& settings);
// The set in use again (the slots, and the roster's keys while a roster is open), refused as at
// the start if another program took it meanwhile; raises one notice for all refused. The
// roster's keys are their own registrations: a refused slot does not leave the roster without
// them.
void RestoreHotKeys(HotKeyTable& table, const FormSettings& settings, bool roster_open);

}  // namespace zuvikan
