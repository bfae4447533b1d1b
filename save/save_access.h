// What the game lets the player do with saved data at this moment, from system variables S0
// (0 save and load, 1 load only, 2 or 3 neither) and S28 (0: no saving). Every way the player
// saves or loads (keys, function keys, quick buttons, menus, toolbar) asks this one rule, and
// the menus and toolbar show it.
#pragma once
#include <cstdint>

namespace qe {

struct SaveLoadAccess {
  bool save = false;
  bool load = false;
};

// Saving only with S0 = 0 and S28 != 0; loading with S0 <= 1, whatever S28 says.
constexpr SaveLoadAccess SaveLoadAccessOf(int32_t saveAccess, int32_t savingAllowed) {
  return {saveAccess == 0 && savingAllowed != 0, saveAccess == 0 || saveAccess == 1};
}

}  // namespace qe
