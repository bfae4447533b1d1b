// The pictures of the title-unique screens by their numbers, and the option plates' masks.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "gfx/bitmap.h"

namespace qe {

// The day plate of V100: "dayop" (0), "dayed" (-1), "dayep" (-2), "day%02d" (1 and up);
// nothing for other numbers.
std::optional<std::string> DayPlateName(int32_t v100);
// The mask of meter 0-2 ("a", "b", "c") at level 1-5: "h_meter_a01" ...
std::string MeterMaskName(int meter, int level);
// Whether a meter level draws anything.
constexpr bool IsMeterLevel(int32_t level) {
  return level >= 1 && level <= 5;
}

// The right (mask) half of `plate` becomes the right half of `source` x strength / 256
// (strength held to 0-256). Both side-masked pictures of the same size.
void ScaleSideMask(const Bitmap& source, Bitmap& plate, int strength);

// The option under the pointer on the map screen: 1-3, or 0 for none (bounds exclusive).
int MapOptionAt(int x, int y);

}  // namespace qe
