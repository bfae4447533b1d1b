// Virtual time of the headless host: it moves only when the engine sleeps or the event
// script advances it, so every run is exact and repeatable. Alarms fire at their moment, also
// in the middle of a sleep, so a run can look at the engine inside a blocking effect.
#pragma once
#include <functional>
#include <map>

#include "platform/clock.h"

namespace qe {

class VirtualClock : public Clock {
 public:
  int64_t NowMs() override { return now_; }
  void SleepUntilMs(int64_t ms) override {
    // Each alarm due by then fires with the clock standing at its moment, in the order set.
    while (!alarms_.empty() && alarms_.begin()->first.first <= ms) {
      auto it = alarms_.begin();
      if (it->first.first > now_) now_ = it->first.first;
      std::function<void()> fire = std::move(it->second);
      alarms_.erase(it);
      fire();
    }
    if (ms > now_) now_ = ms;
  }
  // A fixed calendar start (2026-01-01 00:00 UTC) keeps dates in runs repeatable.
  int64_t WallSeconds() override { return kEpochSeconds + now_ / 1000; }
  void AdvanceTo(int64_t ms) { SleepUntilMs(ms); }
  // Runs `fire` when the clock reaches `ms` (at once when it already has).
  void At(int64_t ms, std::function<void()> fire) {
    alarms_.emplace(std::make_pair(ms, nextAlarm_++), std::move(fire));
    if (ms <= now_) SleepUntilMs(now_);
  }

 private:
  static constexpr int64_t kEpochSeconds = 1767225600;
  int64_t now_ = 0;
  // By moment, then by the order they were set.
  std::map<std::pair<int64_t, uint64_t>, std::function<void()>> alarms_;
  uint64_t nextAlarm_ = 0;
};

}  // namespace qe
