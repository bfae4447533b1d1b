/*
 * Checks small helpers used around text display and script calls, each without a running
 * interpreter. The pacing functions are plain input-to-output tables, while the call stack tests
 * depend on the order of pushes and pops.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/call_stack.h"
#include "script/text_markup.h"
#include "script/text_pacing.h"

namespace qe {
namespace {

// The test for a lead byte is wider than CP932's own lead ranges: control codes, 0x7F and the
// half-width katakana range count as well.
TEST(TextMarkup, LeadBytes) {
  for (int b : {0x01, 0x1F, 0x7F, 0x80, 0x81, 0xA0, 0xDF, 0xFF}) EXPECT_TRUE(IsLeadByte(b)) << b;
  for (int b : {0x00, 0x20, int{'A'}, int{'~'}, int{'%'}}) EXPECT_FALSE(IsLeadByte(b)) << b;
}

// Below speed 28 the wait is chars / (28 - speed) + 2 * speed + 2 in integer division, so 27
// characters at speed 0 add nothing and 28 add one tick.
TEST(TextPacing, AutoWaitGrowsWithPageLengthAndSpeed) {
  struct Case {
    int32_t chars, speed, ticks;
  } const cases[] = {
      {0, 0, 2},    {27, 0, 2},    {28, 0, 3}, {100, 5, 16},  // 100/23 + 10 + 2
      {0, 16, 34},  {120, 16, 44},                            // 120/12 + 32 + 2
      {10, 28, 68}, {10, 40, 92},                             // a divisor of 0 or less counts as 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeAutoWait(c.chars, c.speed), c.ticks) << c.chars << " " << c.speed;
  }
}

// The wait is the speed tag minus one, so tag 1 ends the step with no wait. Name lines,
// click-through and skipping override character-by-character mode.
TEST(TextPacing, PauseAfterEachCharacter) {
  struct Case {
    CharacterPaceInput in;
    bool end_step;
    int32_t wait;
  } const cases[] = {
      {{.speed_tag = 3, .char_by_char = true}, true, 2},
      {{.speed_tag = 1, .char_by_char = true}, true, 0},
      {{.speed_tag = 3, .auto_speed = 4}, true, 2},
      {{.speed_tag = 3}, false, 0},  // whole line in one step
      {{.speed_tag = 0, .char_by_char = true}, false, 0},
      {{.name_line = true, .speed_tag = 3, .char_by_char = true}, false, 0},
      {{.speed_tag = 3, .click_through = true, .char_by_char = true}, false, 0},
      {{.speed_tag = 3, .skipping = true, .char_by_char = true}, false, 0},
  };
  for (const Case& c : cases) {
    const CharacterPace pace = PaceAfterCharacter(c.in);
    EXPECT_EQ(pace.end_step, c.end_step);
    EXPECT_EQ(pace.wait_ticks, c.wait);
  }
}

TEST(CallStack, HoldsNineCallsAndRefusesTheTenth) {
  CallStack stack;
  EXPECT_FALSE(stack.Pop().has_value());
  for (int i = 0; i < CallStack::kCapacity; ++i) {
    ASSERT_TRUE(stack.Push("S" + std::to_string(i), 100 + i));
  }
  EXPECT_TRUE(stack.full());
  // A refused push must leave the nine stored frames intact, which the pops below confirm in
  // reverse order.
  EXPECT_FALSE(stack.Push("EXTRA", 1));
  EXPECT_EQ(stack.depth(), 9);
  for (int i = CallStack::kCapacity - 1; i >= 0; --i) {
    const auto frame = stack.Pop();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->script, "S" + std::to_string(i));
    EXPECT_EQ(frame->return_pos, 100u + i);
  }
  EXPECT_EQ(stack.depth(), 0);
  EXPECT_FALSE(stack.Pop().has_value());
}

// A longer name is cut, not refused.
TEST(CallStack, KeepsAtMost29BytesOfAName) {
  CallStack stack;
  stack.Push(std::string(40, 'N'), 0);
  EXPECT_EQ(stack.frame(0).script, std::string(29, 'N'));
}

}  // namespace
}  // namespace qe
