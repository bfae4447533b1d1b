/*
 * Turns game numbers into picture names, scales the mask half of a side-masked picture and finds
 * the option at a point. The functions share no state, and the names are only built here; callers
 * load the pictures.
 */
#include "modes/title_screen/title_pictures.h"

#include <algorithm>
#include <cstdio>

namespace qe {

std::optional<std::string> DayPlateName(int32_t v100) {
  switch (v100) {
    case 0:
      return "dayop";
    case -1:
      return "dayed";
    case -2:
      return "dayep";
    default:
      break;
  }
  // Reached by -3 and below; 7 gives "day07" and 123 gives "day123".
  if (v100 < 0) return std::nullopt;
  char name[16];
  std::snprintf(name, sizeof name, "day%02d", static_cast<int>(v100));
  return std::string(name);
}

std::string MeterMaskName(int meter, int level) {
  char name[24];
  std::snprintf(name, sizeof name, "h_meter_%c%02d", 'a' + std::clamp(meter, 0, 2), level);
  return name;
}

void ScaleSideMask(const Bitmap& source, Bitmap& plate, int strength) {
  if (source.width() != plate.width() || source.height() != plate.height()) return;
  const int s = std::clamp(strength, 0, 256);
  const int half = plate.width() / 2;
  for (int y = 0; y < plate.height(); ++y) {
    const uint8_t* in = source.Row(y);
    uint8_t* out = plate.Row(y);
    // Three bytes a pixel: at width 800 this covers bytes 1200 to 2399. Strength 128 turns 255
    // into 127.
    for (int x = half * 3; x < plate.width() * 3; ++x) {
      out[x] = static_cast<uint8_t>((in[x] * s) >> 8);
    }
  }
}

int MapOptionAt(int x, int y) {
  if (x <= 190 || x >= 616) return 0;
  if (y > 429 && y < 464) return 1;
  if (y > 479 && y < 514) return 2;
  if (y > 529 && y < 564) return 3;
  return 0;
}

}  // namespace qe
