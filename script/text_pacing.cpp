#include "script/text_pacing.h"

#include <limits>

namespace qe {

int32_t ComputeAutoWait(int32_t chars_on_page, int32_t auto_speed) {
  // 64 bits hold every term for any pair of 32-bit inputs.
  const int64_t speed = auto_speed;
  const int64_t divisor = std::max<int64_t>(28 - speed, 1);
  const int64_t ticks = chars_on_page / divisor + 2 * speed + 2;
  return static_cast<int32_t>(std::clamp<int64_t>(ticks, 0, std::numeric_limits<int32_t>::max()));
}

CharacterPace PaceAfterCharacter(const CharacterPaceInput& in) {
  if (in.name_line || in.speed_tag == 0) return {};
  if (in.click_through || in.skipping) return {};
  if (in.char_by_char || AutoSpeedInUse(in.auto_speed) != 0) {
    // A wait below zero would never be counted down; the smallest pause is none.
    return {true, in.speed_tag > 0 ? in.speed_tag - 1 : 0};
  }
  return {};
}

}  // namespace qe
