// The pictures of the scrolling rolls: black wherever the window reaches past the text, and
// the end roll's ramps.
#include <gtest/gtest.h>

#include "modes/credits/roll_pictures.h"

namespace qe::testing {
namespace {

TEST(RollPictures, RowsOutsideTheTextAreBlack) {
  Bitmap text;
  ASSERT_TRUE(text.Resize(4, 3));
  text.Fill(9, 9, 9);
  Bitmap dest;
  ASSERT_TRUE(dest.Resize(10, 10));
  dest.Fill(50, 50, 50);
  CopyRollRows(text, -2, dest, 1, 1, 6, 6);
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    const int source = r - 2;
    const bool inside = source >= 0 && source < 3;
    EXPECT_EQ(dest.Pixel(1, 1 + r)[0], inside ? 9 : 0);
    EXPECT_EQ(dest.Pixel(4, 1 + r)[0], inside ? 9 : 0);
    EXPECT_EQ(dest.Pixel(5, 1 + r)[0], 0);   // past the text's width
    EXPECT_EQ(dest.Pixel(7, 1 + r)[0], 50);  // outside the part
  }
  EXPECT_EQ(dest.Pixel(1, 0)[0], 50);
  EXPECT_EQ(dest.Pixel(1, 7)[0], 50);
}

TEST(RollPictures, EndRollStripRampsItsInk) {
  RollTextImage text;
  text.width = kEndRollTextWidth;
  text.height = 1000;
  text.bits.assign(static_cast<size_t>(text.width) * text.height, 255);
  Bitmap strip;
  BuildEndRollStrip(text, 0, strip);
  ASSERT_EQ(strip.width(), kEndRollStripWidth);
  struct Case {
    int row, grey;
  };
  const Case cases[] = {{0, 0},     {1, 2},   {127, 254}, {128, 255}, {351, 255},
                        {352, 254}, {478, 2}, {479, 0},   {480, 0},   {599, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(strip.Pixel(0, c.row)[1], c.grey);
    EXPECT_EQ(strip.Pixel(255, c.row)[2], c.grey);
  }
  // Past the text's end everything is black, whatever the ramp.
  BuildEndRollStrip(text, 900, strip);
  EXPECT_EQ(strip.Pixel(0, 200)[0], 0);
  EXPECT_EQ(strip.Pixel(0, 99)[0], 198);
}

}  // namespace
}  // namespace qe::testing
