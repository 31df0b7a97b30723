// The hot keys the tool holds: the plan of each use, its refusals and their messages.
#include "core/hot_key_registration.h"

#include "core/errors.h"
#include "core/hot_key_refusal.h"
#include "core/settings_checks.h"

namespace zuvikan {

HotKeyRegistrationPlan PlanHotKeyRegistration(HotKeyUse use, const FormSettings& settings) {
  HotKeyRegistrationPlan plan;
  // Identifiers run on from the slots to the roster's keys, so each use is one contiguous range:
  // slots 1 to 6, roster keys 7 to 8, settings window 1 to 8.
  const int first = use == HotKeyUse::kRosterKeys ? kRosterNextHotKey : 1;
  const int last = use == HotKeyUse::kSlots ? kHotKeySlotCount : kRosterPrevHotKey;
  for (int id = first; id <= last; ++id) {
    if (RowHotKey(settings, id).VirtualKey != 0) plan.ids.push_back(id);
  }
  // The system's error alone names no key, so the slots' note says which line and which slots
  // were left off with it.
  plan.stop_at_refusal = use == HotKeyUse::kSlots;
  return plan;
}

std::map<int, HotKeyRefusal> RegisterByPlan(HotKeyTable& table, const HotKeyRegistrationPlan& plan,
                                            const FormSettings& settings) {
  std::map<int, HotKeyRefusal> refused;
  for (int id : plan.ids) {
    std::optional<HotKeyRefusal> refusal = table.Register(id, RowHotKey(settings, id));
    if (!refusal) continue;
    refused[id] = std::move(*refusal);
    // Identifiers after this one are never tried and so do not appear in the result, while those
    // registered before it stay registered.
    if (plan.stop_at_refusal) break;
  }
  return refused;
}

std::u16string HotKeyRefusalMessage(HotKeyUse use, const FormSettings& settings, int id,
                                    const HotKeyRefusal& refusal) {
  switch (use) {
    case HotKeyUse::kSlots:
      return refusal.system_error + u"\r\n" + RefusedHotKeyNote(settings, id, refusal.taken);
    case HotKeyUse::kRosterKeys:
      return RefusedRosterKeyNote(settings, id == kRosterNextHotKey, refusal.taken,
                                  refusal.system_text);
    // The window's wording needs neither a configuration line nor advice, so it leaves the switch
    // for the short reason below.
    case HotKeyUse::kSettingsWindow:
      break;
  }
  return refusal.taken ? u"别的程序已占用这个组合" : refusal.system_text;
}

void RegisterSlotHotKeys(HotKeyTable& table, const FormSettings& settings) {
  const auto refused =
      RegisterByPlan(table, PlanHotKeyRegistration(HotKeyUse::kSlots, settings), settings);
  if (refused.empty()) return;
  // The slots' plan stops at its first refusal, so the map holds exactly one entry here.
  const auto& [slot, refusal] = *refused.begin();
  throw AppError::Wide(HotKeyRefusalMessage(HotKeyUse::kSlots, settings, slot, refusal));
}

void UnregisterSlotHotKeys(HotKeyTable& table, const FormSettings& settings) {
  // Works from the plan, not from what was really registered, so refused and untried slots get an
  // Unregister call too. The settings must have the same slots in use as when they were
  // registered, or a key would be left held.
  for (int slot : PlanHotKeyRegistration(HotKeyUse::kSlots, settings).ids) table.Unregister(slot);
}

std::u16string RegisterRosterHotKeys(HotKeyTable& table, const FormSettings& settings) {
  std::u16string notice;
  // The map is ordered by identifier, so roster_next's line comes before roster_prev's.
  for (const auto& [id, refusal] :
       RegisterByPlan(table, PlanHotKeyRegistration(HotKeyUse::kRosterKeys, settings), settings)) {
    notice += (notice.empty() ? u"" : u"\r\n") +
              HotKeyRefusalMessage(HotKeyUse::kRosterKeys, settings, id, refusal);
  }
  return notice;
}

void UnregisterRosterHotKeys(HotKeyTable& table) {
  table.Unregister(kRosterNextHotKey);
  table.Unregister(kRosterPrevHotKey);
}

std::map<int, std::u16string> TrySettingsHotKeys(HotKeyTable& table, const FormSettings& wanted,
                                                 bool roster_open) {
  const HotKeyRegistrationPlan plan = PlanHotKeyRegistration(HotKeyUse::kSettingsWindow, wanted);
  std::map<int, std::u16string> refused;
  for (const auto& [id, refusal] : RegisterByPlan(table, plan, wanted)) {
    refused[id] = HotKeyRefusalMessage(HotKeyUse::kSettingsWindow, wanted, id, refusal);
  }
  for (int id : plan.ids) {
    // One refusal makes this false for every row, which undoes the whole attempt. With none
    // refused and no roster open, 1 to 6 stay and 7 and 8 are released, having only been tested.
    const bool keep = refused.empty() && (id <= kHotKeySlotCount || roster_open);
    // A refused identifier was not registered by this attempt, so there is nothing to release for
    // it.
    if (!keep && refused.count(id) == 0) table.Unregister(id);
  }
  return refused;
}

void ReleaseSettingsHotKeys(HotKeyTable& table, const FormSettings& settings) {
  for (int id : PlanHotKeyRegistration(HotKeyUse::kSettingsWindow, settings).ids) {
    table.Unregister(id);
  }
}

void RestoreHotKeys(HotKeyTable& table, const FormSettings& settings, bool roster_open) {
  std::u16string refusal;
  try {
    RegisterSlotHotKeys(table, settings);
  } catch (const AppError& error) {
    // Held back instead of passed on, so that the roster's keys are still tried; the text is
    // raised at the end.
    refusal = error.wide();
  }
  const std::u16string notice =
      roster_open ? RegisterRosterHotKeys(table, settings) : std::u16string();
  if (!notice.empty()) refusal += (refusal.empty() ? u"" : u"\r\n\r\n") + notice;
  // Raised only after both groups were tried, so an exception here does not mean that nothing is
  // registered: the accepted keys stay held.
  if (!refusal.empty()) throw AppError::Wide(refusal);
}

}  // namespace zuvikan
