// The thumbnail of a save: each of its pixels is the rounded average of the 5 x 5 block of the
// scene it covers.
#include <gtest/gtest.h>

#include <vector>

#include "save/save_layout.h"
#include "save/thumbnail.h"

namespace qe {
namespace {

TEST(Thumbnail, AveragesEachFiveByFiveBlock) {
  // Blue: a checkerboard of single pixels, so a block holds 13 or 12 white pixels (133 or 122
  // after rounding 132.6 and 122.4); green and red: the block's own row and column.
  Bitmap scene;
  ASSERT_TRUE(scene.Resize(800, 600));
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      uint8_t* p = scene.Pixel(x, y);
      p[0] = (x + y) % 2 == 0 ? 255 : 0;
      p[1] = static_cast<uint8_t>(y / 5);
      p[2] = static_cast<uint8_t>(x / 5);
    }
  }
  std::vector<uint8_t> thumb(kThumbnailBytes, 7);
  MakeThumbnail(scene, thumb);
  for (int ty = 0; ty < 120; ++ty) {
    for (int tx = 0; tx < 160; ++tx) {
      const uint8_t* p = &thumb[(ty * 160 + tx) * 3];
      ASSERT_EQ(p[0], (tx + ty) % 2 == 0 ? 133 : 122) << tx << "," << ty;
      ASSERT_EQ(p[1], ty) << tx << "," << ty;
      ASSERT_EQ(p[2], tx) << tx << "," << ty;
    }
  }
}

TEST(Thumbnail, OneOddPixelMovesOnlyItsBlock) {
  Bitmap scene;
  ASSERT_TRUE(scene.Resize(800, 600));
  scene.Pixel(799, 599)[1] = 250;  // the last block: 250 / 25 = 10
  std::vector<uint8_t> thumb(kThumbnailBytes);
  MakeThumbnail(scene, thumb);
  EXPECT_EQ(thumb[(119 * 160 + 159) * 3 + 1], 10);
  for (size_t i = 0; i + 3 < thumb.size(); ++i) ASSERT_EQ(thumb[i], 0) << i;
}

}  // namespace
}  // namespace qe
