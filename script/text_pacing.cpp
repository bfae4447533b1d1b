#include "script/text_pacing.h"

namespace qe {

int32_t ComputeAutoWait(int32_t chars_on_page, int32_t auto_speed) {
  int32_t divisor = 28 - auto_speed;
  if (divisor < 1) divisor = 1;
  return chars_on_page / divisor + 2 * auto_speed + 2;
}

CharacterPace PaceAfterCharacter(const CharacterPaceInput& in) {
  if (in.name_line || in.speed_tag == 0) return {};
  if (in.click_through || in.skipping) return {};
  if (in.char_by_char || in.auto_speed != 0) return {true, in.speed_tag - 1};
  return {};
}

}  // namespace qe
