// Pacing of printed text for auto-advance values a script may store in S26 beyond 0-16.
#include "script/text_pacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace qe {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(AutoSpeedInUse, StoredValuesOutsideTheSpeedsMeanOffOrTheSlowest) {
  // Zero and below mean off, and 16 is the top: 17 and kMax are both used as 16.
  const std::pair<int32_t, int32_t> cases[] = {{kMin, 0}, {-5, 0},          {-1, 0},
                                               {0, 0},    {1, 1},           {16, 16},
                                               {17, 16},  {1000000000, 16}, {kMax, 16}};
  for (auto [stored, speed] : cases) EXPECT_EQ(AutoSpeedInUse(stored), speed) << stored;
}

TEST(ComputeAutoWait, ExtremeInputsSaturateInsteadOfOverflowing) {
  // The rows follow chars / (28 - speed) + 2 * speed + 2, with a divisor of at least 1 and the
  // result held between 0 and kMax. Speed 16 divides by 12 and adds 34; 100 characters at speed -5
  // give 3 - 10 + 2 = -5, which becomes 0.
  struct Case {
    int32_t chars, speed, ticks;
  } const cases[] = {
      {kMax, 0, kMax / 28 + 2},
      {kMax, 16, kMax / 12 + 34},
      {10, 1500000000, kMax},  // 10 + 3,000,000,000 + 2 would pass 32 bits
      {kMax, kMax, kMax},
      {0, kMin, 0},  // far below zero: continue at the next tick
      {kMax, kMin, 0},
      {kMin, 0, 0},
      {100, -5, 0},  // 100/33 - 10 + 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeAutoWait(c.chars, c.speed), c.ticks) << c.chars << " " << c.speed;
  }
}

TEST(PaceAfterCharacter, AutoIsOnOnlyForStoredSpeedsOneAndAboveAndWaitsAreNeverNegative) {
  // The step ends for an auto speed of 1 or more or for char_by_char. The wait is then speed_tag -
  // 1, so 3 gives 2, and tags below 1 give 0; for kMin the plain subtraction would overflow.
  struct Case {
    CharacterPaceInput in;
    bool end_step;
    int32_t wait;
  } const cases[] = {
      {{.speed_tag = 3, .auto_speed = -5}, false, 0},  // a negative speed is off
      {{.speed_tag = 3, .auto_speed = kMin}, false, 0},
      {{.speed_tag = 3, .auto_speed = kMax}, true, 2},
      {{.speed_tag = kMax, .auto_speed = 16}, true, kMax - 1},
      {{.speed_tag = -4, .char_by_char = true}, true, 0},
      {{.speed_tag = kMin, .char_by_char = true}, true, 0},
  };
  for (const Case& c : cases) {
    const CharacterPace pace = PaceAfterCharacter(c.in);
    EXPECT_EQ(pace.end_step, c.end_step) << c.in.speed_tag << " " << c.in.auto_speed;
    EXPECT_EQ(pace.wait_ticks, c.wait) << c.in.speed_tag << " " << c.in.auto_speed;
  }
}

}  // namespace
}  // namespace qe
