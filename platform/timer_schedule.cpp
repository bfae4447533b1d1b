#include "platform/timer_schedule.h"

namespace qe {

bool TimerSchedule::Take(int64_t nowMs) {
  if (!Due(nowMs) || periodMs_ <= 0) return false;
  // Late ticks merge into this one: skip every boundary already passed.
  int64_t missed = (nowMs - nextDueMs_) / periodMs_;
  nextDueMs_ += (missed + 1) * periodMs_;
  return true;
}

}  // namespace qe
