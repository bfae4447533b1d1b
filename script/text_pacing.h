// Timing rules of printed text: the auto-advance wait after a stop and the pause after each
// printed character.
#pragma once
#include <cstdint>

namespace qe {

// Timer ticks auto-advance waits after a stop: longer pages and slower speeds wait longer.
// `auto_speed` is 0-16; the divisor never drops below 1 even for values outside that range.
int32_t ComputeAutoWait(int32_t chars_on_page, int32_t auto_speed);

struct CharacterPaceInput {
  bool name_line = false;      // a speaker name printed inline prints at once
  int32_t speed_tag = 1;       // per-character delay set by the "delay" tag
  bool click_through = false;  // the player clicked while the text was printing
  bool skipping = false;       // skipLevel != 0
  bool char_by_char = false;   // the Delay setting is 0: characters appear one by one
  int32_t auto_speed = 0;
};

struct CharacterPace {
  bool end_step = false;   // the next character comes in a later step
  int32_t wait_ticks = 0;  // timer ticks to wait before it (when end_step)
};

CharacterPace PaceAfterCharacter(const CharacterPaceInput& in);

}  // namespace qe
