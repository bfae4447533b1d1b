// Where Up and Down move the pointer over a window-mode select.
#include "shell/select_keys.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(SelectKeys, UpAndDownStepThroughThePlatesAndStopAtTheEnds) {
  struct Case {
    int hovered;
    bool up;
    int index;  // the plate the pointer lands on
  };
  const Case cases[] = {
      {-1, true, 0},  {0, true, 0},  {2, true, 1},  {3, true, 2},
      {-1, false, 3}, {0, false, 1}, {3, false, 3}, {7, false, 3},  // 7: no plate of four
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hovered) + (c.up ? " up" : " down"));
    const SelectPlates plates{4, c.hovered, 150, 500, 120, 60};
    const std::optional<Point> at = SelectKeyTarget(plates, c.up);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, 150 + 500 - 57);
    EXPECT_EQ(at->y, 120 + c.index * 60 + 31);
  }
  EXPECT_FALSE(SelectKeyTarget(SelectPlates{0, -1, 150, 500, 120, 60}, true));
}

}  // namespace
}  // namespace qe
