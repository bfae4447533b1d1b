/*
 * Arithmetic for pacing animations: picks a speed row, moves a frame clock on to its next period
 * boundary, and settles which transition kind runs.
 */
#include "gfx/frame_pacing.h"

#include <array>
#include <cstddef>

namespace qe {

namespace {

constexpr std::array<TransitionSpeed, 17> kSpeedTable{{
    {4, 8, 20},
    {32, 4, 1},
    {32, 8, 2},
    {32, 12, 3},
    {16, 8, 5},
    {16, 12, 8},
    {8, 8, 12},
    {8, 12, 16},
    {4, 8, 20},
    {4, 10, 30},
    {4, 12, 40},
    {2, 8, 60},
    {2, 12, 70},
    {1, 8, 80},
    {1, 12, 100},
    {1, 16, 120},
    {1, 20, 140},
}};

}  // namespace

TransitionSpeed TransitionSpeedRow(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(kSpeedTable.size())) row = 0;
  return kSpeedTable[static_cast<size_t>(row)];
}

FrameWait NextFrameBoundary(int64_t now, int64_t frame_clock, int period) {
  if (period < 1) period = 1;
  const int64_t elapsed = now - frame_clock;
  // Also taken when now lies before the clock, so the count never falls below 1.
  if (elapsed < period) return {frame_clock + period, 1};
  // With period 20, clock 100 and now 150, k is 3: sleep until 160 and advance 3 steps.
  const int64_t k = elapsed / period + 1;
  // A clock far behind (a long stall) still gives a frame count that fits.
  const int frames = k > 1000000 ? 1000000 : static_cast<int>(k);
  return {frame_clock + k * period, frames};
}

int EffectiveTransitionKind(int kind, bool fast_graphics, bool skipping) {
  if (kind < 0) kind = 1;
  if (fast_graphics || skipping) kind = 4;
  return kind;
}

}  // namespace qe
