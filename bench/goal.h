// The goal lines under a benchmark's figures, so that a regression shows at a glance: the goal
// as it was set and whether this run met it.
#pragma once
#include <cstdio>

namespace qe::bench {

inline bool PrintGoal(const char* goal, bool met) {
  std::printf("goal: %s: %s\n", goal, met ? "met" : "NOT met");
  return met;
}

// For figures kept for comparison that no goal was ever set for.
inline void PrintNoGoal(const char* figures) {
  std::printf("goal: none set for %s; the figures are for comparison\n", figures);
}

}  // namespace qe::bench
