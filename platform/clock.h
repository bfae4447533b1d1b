// The engine's only source of time. The Qt host reads the monotonic clock; the headless host
// keeps a virtual clock that moves only when the engine sleeps or the event script runs.
#pragma once
#include <cstdint>

namespace qe {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start (the tick count).
  virtual int64_t NowMs() = 0;
  // Returns at or after time `ms` of NowMs(); returns at once when that time has passed.
  virtual void SleepUntilMs(int64_t ms) = 0;
  // Seconds since the Unix epoch, for seeding and for dates shown to the player.
  virtual int64_t WallSeconds() = 0;
};

}  // namespace qe
