// The movie player's clock: when each frame is due, how many frames a late one drops, and which
// pictures a catch-up point redraws. Pure; the engine sleeps and draws (gfx/anim.cpp).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "gfx/anim_container.h"

namespace qe {

// The due times of a container's frames: frame i is due at start + i x micros / 1000 ms, and
// lateness is measured against `periodMs`.
struct AnimClock {
  int64_t micros = 0;  // the frame period in microseconds
  int64_t periodMs = 1;
};
// anim: the header's period in milliseconds.
AnimClock MovieClock(uint32_t period);
// animq: period code 33 is 1/30 s, 15 is 1/15 s, any other value v is v ms.
AnimClock QuarterClock(uint32_t code);

// After frame `index` was shown and events were handled at `now`: how long to sleep, the next
// frame to show and how many frames before it were dropped (0 when none).
struct AnimAdvance {
  int64_t sleepMs = 0;
  int64_t next = 0;
  int64_t skipped = 0;
};
AnimAdvance AdvanceAnim(const AnimClock& clock, int64_t start, int64_t index, int64_t now);

// At a catch-up point `index` after `skipped` dropped frames: the latest key frame among the
// dropped ones, walking back from index - 1 to index - skipped and stopping at the first
// partial frame; -1 when the walk finds none. (Only the latest is drawn: each key frame is a
// whole picture, so drawing the older ones after it would bring back a stale picture.)
int64_t CatchUpKeyFrame(std::span<const AnimFrame> frames, int64_t index, int64_t skipped);

// The frames that rebuild the picture of frame `last`: the nearest key frame at or before it,
// then the partial frames after that key frame up to `last`; without a key frame before it,
// every partial frame up to `last`.
std::vector<int64_t> FramesToRebuild(std::span<const AnimFrame> frames, int64_t last);

}  // namespace qe
