// The best of several timed rounds: the least disturbed run is the closest to the true cost.
#pragma once

#include <algorithm>
#include <chrono>

namespace qe::bench {

template <typename F>
double BestMicroseconds(int rounds, F&& work) {
  using Clock = std::chrono::steady_clock;
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace qe::bench
