/*
 * Works out, from times passed in, when the next animation frame is due and which pictures must be
 * drawn after frames were dropped.
 */
#include "gfx/anim_pacing.h"

namespace qe {

AnimClock MovieClock(uint32_t period) {
  const int64_t p = period == 0 ? 1 : period;
  return {p * 1000, p};
}

AnimClock QuarterClock(uint32_t code) {
  // Due times use the finer microsecond step: frame 300 is due at 9999 ms, not 9900.
  if (code == 33) return {33333, 33};
  if (code == 15) return {66666, 15};
  return MovieClock(code);
}

AnimAdvance AdvanceAnim(const AnimClock& clock, int64_t start, int64_t index, int64_t now) {
  const int64_t period = clock.periodMs < 1 ? 1 : clock.periodMs;
  const int64_t late = now - (start + index * clock.micros / 1000);
  AnimAdvance a;
  // With a period of 100 and 250 ms late at frame 5, 2 frames are skipped, the sleep is 50 and
  // frame 8 is next.
  if (late > period) {
    a.skipped = late / period;
    a.sleepMs = period - late % period;
    if (a.sleepMs == period) a.sleepMs = 0;
    a.next = index + a.skipped + 1;
  } else {
    a.sleepMs = late != period ? period - late : 0;
    a.next = index + 1;
  }
  return a;
}

int64_t CatchUpKeyFrame(std::span<const AnimFrame> frames, int64_t index, int64_t skipped) {
  const int64_t n = static_cast<int64_t>(frames.size());
  for (int64_t j = index - 1; j >= index - skipped && j >= 0; --j) {
    if (j >= n) continue;
    // A partial picture among the dropped frames ends the search with -1.
    if (frames[j].kind == AnimFrameKind::kPartial) break;
    if (frames[j].kind == AnimFrameKind::kKey) return j;
  }
  return -1;
}

std::vector<int64_t> FramesToRebuild(std::span<const AnimFrame> frames, int64_t last) {
  const int64_t n = static_cast<int64_t>(frames.size());
  if (last < 0 || last >= n) return {};
  int64_t key = last;
  while (key >= 0 && frames[key].kind != AnimFrameKind::kKey) --key;
  std::vector<int64_t> out;
  // For key, partial, catch-up, partial and last = 3 this gives 0, 1, 3. Without a key frame it
  // starts at 0.
  for (int64_t j = key < 0 ? 0 : key; j <= last; ++j) {
    if (frames[j].kind != AnimFrameKind::kCatchUp) out.push_back(j);
  }
  return out;
}

}  // namespace qe
