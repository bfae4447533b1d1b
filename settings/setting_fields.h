// The player's integer settings by their stored names, as the settings dialog's controls
// write them.
#pragma once
#include <cstdint>
#include <string_view>

#include "data/player_settings.h"

namespace qe {

// The in-memory holder of the setting `name` (Seen, Vol1, SE3, TXBG_R, ...), or null for a
// name that is not an integer player setting.
int32_t* PlayerSettingField(PlayerSettings& settings, std::string_view name);

}  // namespace qe
