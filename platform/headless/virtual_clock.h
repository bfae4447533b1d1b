// Virtual time of the headless host: it moves only when the engine sleeps or the event
// script advances it, so every run is exact and repeatable.
#pragma once
#include "platform/clock.h"

namespace qe {

class VirtualClock : public Clock {
 public:
  int64_t NowMs() override { return now_; }
  void SleepUntilMs(int64_t ms) override {
    if (ms > now_) now_ = ms;
  }
  // A fixed calendar start (2026-01-01 00:00 UTC) keeps dates in runs repeatable.
  int64_t WallSeconds() override { return kEpochSeconds + now_ / 1000; }
  void AdvanceTo(int64_t ms) { SleepUntilMs(ms); }

 private:
  static constexpr int64_t kEpochSeconds = 1767225600;
  int64_t now_ = 0;
};

}  // namespace qe
