// Timing rules of printed text: the auto-advance wait after a stop and the pause after each
// printed character.
#pragma once
#include <algorithm>
#include <cstdint>

namespace qe {

// Auto-advance speeds run from 1 (fastest) to 16; 0 is off.
constexpr int32_t kAutoSpeedMax = 16;

// The speed a stored auto-advance value (S26) means. Scripts may store any number there and
// read it back unchanged; pacing uses it only inside 0-16, so a negative value is off and a
// larger one the slowest speed.
constexpr int32_t AutoSpeedInUse(int32_t stored) {
  return std::clamp(stored, int32_t{0}, kAutoSpeedMax);
}

// Timer ticks auto-advance waits after a stop: longer pages and slower speeds wait longer.
// `auto_speed` is 0-16; the divisor never drops below 1 even for values outside that range,
// and any pair of values gives a count of 0 (continue at the next tick) to INT32_MAX.
int32_t ComputeAutoWait(int32_t chars_on_page, int32_t auto_speed);

struct CharacterPaceInput {
  bool name_line = false;      // a speaker name printed inline prints at once
  int32_t speed_tag = 1;       // per-character delay set by the "delay" tag
  bool click_through = false;  // the player clicked while the text was printing
  bool skipping = false;       // skipLevel != 0
  bool char_by_char = false;   // the Delay setting is 0: characters appear one by one
  int32_t auto_speed = 0;      // the stored S26 value; see AutoSpeedInUse
};

struct CharacterPace {
  bool end_step = false;   // the next character comes in a later step
  int32_t wait_ticks = 0;  // timer ticks to wait before it (when end_step); never negative
};

CharacterPace PaceAfterCharacter(const CharacterPaceInput& in);

}  // namespace qe
