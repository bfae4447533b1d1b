// The 55 ms timer: at most one tick pending however late, and the phase is kept.
#include "platform/timer_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace qe {
namespace {

TEST(TimerSchedule, LateTicksMergeAndThePhaseIsKept) {
  struct Case {
    const char* name;
    std::vector<int64_t> polls;  // times the host looks, in order
    std::vector<int64_t> taken;  // the polls that deliver a tick
    int64_t nextDue;
  };
  const Case cases[] = {
      {"nothing before the first period", {0, 20, 54}, {}, 55},
      {"on time, every period", {55, 110, 165}, {55, 110, 165}, 220},
      {"each tick once, however often the host looks", {55, 56, 60, 109, 110}, {55, 110}, 165},
      {"a long delay gives one tick, not a burst", {5000, 5000, 5004}, {5000}, 5005},
      {"a poll on a boundary after a delay", {165}, {165}, 220},
      // Taken late at 164, the next tick still falls due on the boundary at 165.
      {"the phase stays on the period boundaries", {164, 165}, {164, 165}, 220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimerSchedule timer(55);
    std::vector<int64_t> taken;
    for (int64_t t : c.polls) {
      if (timer.Take(t)) taken.push_back(t);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(timer.nextDueMs(), c.nextDue);
  }
}

}  // namespace
}  // namespace qe
