// The pace of transitions and animations: the speed table chosen by system variable S16 and
// the frame clock's arithmetic. Pure; the engine sleeps and pumps (gfx/transitions.cpp).
#pragma once
#include <cstdint>

namespace qe {

struct TransitionSpeed {
  int step;    // opacity or position increment per frame
  int period;  // milliseconds per frame
  int delay;   // milliseconds per frame of the deadline-paced kinds
};

// The row of system variable S16; values outside 0 to 16 use row 0.
TransitionSpeed TransitionSpeedRow(int32_t row);

// One frame wait: how long to sleep and how many periods passed. Callers advance their
// animation by `frames` steps, so it keeps its length when drawing is slow.
struct FrameWait {
  int64_t sleepUntil;  // the new frame boundary
  int frames;          // periods that passed, at least 1
};
FrameWait NextFrameBoundary(int64_t now, int64_t frame_clock, int period);

// The kind a transition request runs: a negative kind is a crossfade (1); the fast graphics
// mode and skipping cut (4).
int EffectiveTransitionKind(int kind, bool fast_graphics, bool skipping);

}  // namespace qe
