// When the 55 ms timer falls due. Like the window system's timer message, at most one tick is
// pending however late the host looks, and taking it keeps the timer's phase: the next tick
// falls due at the first period boundary after the time it was taken.
#pragma once
#include <cstdint>

namespace qe {

class TimerSchedule {
 public:
  // The first tick falls due one period after time 0.
  explicit TimerSchedule(int64_t periodMs) : periodMs_(periodMs), nextDueMs_(periodMs) {}

  bool Due(int64_t nowMs) const { return nowMs >= nextDueMs_; }
  // Takes the pending tick at `nowMs`; false when none is due.
  bool Take(int64_t nowMs);
  int64_t nextDueMs() const { return nextDueMs_; }
  int64_t periodMs() const { return periodMs_; }

 private:
  int64_t periodMs_;
  int64_t nextDueMs_;
};

}  // namespace qe
