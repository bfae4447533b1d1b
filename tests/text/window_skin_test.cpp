// The message window's pure picture operations: the skin's tint and the window background.
#include "text/window_skin.h"

#include <gtest/gtest.h>

#include "gfx/blend_dispatch.h"
#include "text/click_wait.h"

namespace qe {
namespace {

Bitmap Solid(int w, int h, uint8_t b, uint8_t g, uint8_t r) {
  Bitmap bitmap;
  EXPECT_TRUE(bitmap.Resize(w, h));
  bitmap.Fill(b, g, r);
  return bitmap;
}

TEST(WindowSkin, ThePlayersColourAndOpacityReplaceTheDesignedOnesByTheMask) {
  struct Case {
    const char* name;
    TextRgb player;
    int playerAlpha;
    uint8_t colourBlue, opacity;  // pixel 0 of rows 0 and 4 afterwards
  };
  // Skin colour blue 10 over opacity 100; mask 128; the player chooses blue 210 and 200.
  const Case cases[] = {
      {"unchanged", {0, 0, 10}, 100, 10, 100},
      {"colour", {0, 0, 210}, 100, (10 * 127 + 210 * 128) >> 8, 100},
      {"opacity", {0, 0, 10}, 200, 10, (100 * 127 + 200 * 128) >> 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap skin = Solid(16, 8, 10, 0, 0);
    for (int y = 4; y < 8; ++y) std::fill_n(skin.Row(y), 48, uint8_t{100});
    const Bitmap mask = Solid(16, 4, 128, 128, 128);
    TintWindowSkin(skin, mask, 16, 4, {{0, 0, 10}, c.player, 100, c.playerAlpha});
    EXPECT_EQ(skin.Pixel(0, 0)[0], c.colourBlue);
    EXPECT_EQ(skin.Pixel(0, 4)[0], c.opacity);
  }
}

TEST(WindowSkin, TheBackgroundBlendsTheSceneUnderTheWindowWithTheSkin) {
  SelectBlendPath(BlendPath::kScalar);
  Bitmap scene = Solid(40, 20, 0, 0, 0);
  scene.Pixel(10, 12)[0] = 200;  // one scene pixel under the window's (2, 2)
  Bitmap skin = Solid(16, 8, 50, 50, 50);
  for (int y = 4; y < 8; ++y) std::fill_n(skin.Row(y), 48, uint8_t{255});
  skin.Row(6)[6] = 0;  // that pixel's blue byte keeps the scene
  Bitmap out = Solid(16, 4, 1, 1, 1);
  BlendWindowBackground(scene, skin, 8, 10, out);
  EXPECT_EQ(out.Pixel(2, 2)[0], (200 * 255) >> 8);
  EXPECT_EQ(out.Pixel(2, 2)[1], (50 * 255) >> 8);
  EXPECT_EQ(out.Pixel(0, 0)[0], (50 * 255) >> 8);
  // Without a skin the scene shows unchanged; off the scene the background stays black.
  Bitmap bare = Solid(16, 4, 1, 1, 1);
  BlendWindowBackground(scene, Bitmap{}, 30, 10, bare);
  EXPECT_EQ(bare.Pixel(0, 0)[0], 0);
  EXPECT_EQ(bare.Pixel(15, 3)[0], 0);
  BlendWindowBackground(scene, skin, -100, 1 << 30, bare);  // far outside: nothing read
  EXPECT_EQ(bare.Pixel(0, 0)[0], 0);
}

TEST(ClickWait, FramesAdvanceEveryPowerOfTwoTicksAndWrap) {
  struct Case {
    int64_t tick;
    int timing, patterns, frame;
  };
  for (const Case& c : {Case{5, 0, 8, 5}, Case{9, 0, 8, 1}, Case{7, 1, 8, 3}, Case{16, 2, 3, 1},
                        Case{3, 99, 4, 0}, Case{3, 1, 0, 0}}) {
    SCOPED_TRACE(c.tick);
    EXPECT_EQ(ClickWaitFrame(c.tick, c.timing, c.patterns), c.frame);
  }
}

TEST(ClickWait, AnIconOutsideTheFrameOrPastTheStripIsNotDrawn) {
  const Bitmap display = Solid(100, 100, 0, 0, 0);
  const Bitmap strip = Solid(48, 48, 9, 9, 9);  // two frames of 24 x 24
  Bitmap cell = Solid(24, 24, 1, 1, 1);
  EXPECT_TRUE(BlendClickWaitCell(display, strip, 1, 76, 76, cell));
  EXPECT_FALSE(BlendClickWaitCell(display, strip, 2, 0, 0, cell));
  EXPECT_FALSE(BlendClickWaitCell(display, strip, 0, 77, 0, cell));
  EXPECT_FALSE(BlendClickWaitCell(display, strip, 0, -1, 0, cell));
}

}  // namespace
}  // namespace qe
