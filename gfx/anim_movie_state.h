// What the engine keeps of the movie animations ("anim", "animq"): the one playing or played
// last, for the state dump. The player's own pictures and tables live only during its command.
#pragma once
#include <cstdint>
#include <string>

namespace qe {

struct MovieAnimState {
  bool playing = false;
  std::string name;     // the animation playing or played last (CP932)
  int64_t frame = -1;   // the frame index shown last
  int64_t drawn = 0;    // pictures decoded and shown
  int64_t dropped = 0;  // frames passed over to keep time
  int64_t played = 0;   // animations started since start-up
};

}  // namespace qe
