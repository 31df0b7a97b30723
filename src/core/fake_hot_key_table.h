// A system hot key table for tests: a combination held by another program or already in the
// table is refused as taken, and the n-th registration can fail on purpose.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/config_writer.h"
#include "core/hot_key_registration.h"

namespace zuvikan {

class FakeHotKeyTable : public HotKeyTable {
 public:
  // Combinations (modifiers, key) another program holds.
  std::set<std::pair<uint32_t, uint32_t>> held_elsewhere;
  // What the table holds now, by identifier.
  std::map<int, TMyHotKey> registered;
  int registrations = 0;

  // The n-th registration (counting from 1) fails with an error other than "taken".
  void FailAt(int nth) { fail_at_ = nth; }

  std::optional<HotKeyRefusal> Register(int id, const TMyHotKey& key) override {
    ++registrations;
    if (registrations == fail_at_) return HotKeyRefusal{false, u"broken", u"System Error. broken"};
    bool taken = held_elsewhere.count({key.Modifiers, key.VirtualKey}) != 0;
    for (const auto& [held_id, held] : registered) {
      taken = taken || (held_id != id && SameHotKey(held, key));
    }
    if (taken || registered.count(id) != 0) {
      return HotKeyRefusal{true, u"already registered", u"System Error. already registered"};
    }
    registered[id] = key;
    return std::nullopt;
  }
  void Unregister(int id) override { registered.erase(id); }

 private:
  int fail_at_ = 0;
};

}  // namespace zuvikan
