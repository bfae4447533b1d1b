#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "gfx/frame_pacing.h"
#include "gfx/scene.h"

namespace qe {
namespace {

constexpr int kSpriteW = 40;
constexpr int kSpriteH = 20;
constexpr uint8_t kBackground = 10;

// The byte a fully covering mask (255) leaves of a sprite byte s.
constexpr uint8_t Covered(int s) {
  return static_cast<uint8_t>((s * 255) >> 8);
}

void Solid(Bitmap& b, int w, int h, uint8_t v) {
  ASSERT_TRUE(b.Resize(w, h));
  b.Fill(v, v, v);
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frames_.Create();
    frames_.background.Fill(kBackground, kBackground, kBackground);
    // Slot i: a 40 x 20 sprite of value 200 - 40i, fully covering.
    for (int i = 0; i < kSpriteSlots; ++i) {
      Solid(frames_.spriteImage[i], kSpriteW, kSpriteH, static_cast<uint8_t>(200 - 40 * i));
      Solid(frames_.spriteMask[i], kSpriteW, kSpriteH, 255);
    }
  }

  // Layout of `count` positions, position k in slot k, every position at centre (cx, y).
  void Layout(int count, int cx, int y) {
    layout_.count = count;
    for (int k = 0; k < kLayoutPositions; ++k) {
      layout_.names[k] = k < count ? "P" + std::to_string(k) : "";
      layout_.slots[k] = k;
    }
    for (int i = 0; i < 10; ++i) {
      settings_.centreX[i] = cx;
      settings_.topY[i] = y;
    }
  }

  uint8_t At(int x, int y) { return frames_.scene.Pixel(x, y)[0]; }
  void Compose() { ComposeScene(frames_, layout_, settings_, weight_, composite_); }

  FrameSet frames_;
  SpriteLayout layout_;
  SceneSettings settings_;
  BlendWeight weight_;
  CompositeDrawer composite_;
};

TEST_F(SceneTest, DrawsEachLayoutInItsOrder) {
  struct Case {
    int count;
    bool swap;
    int topmost;  // the position drawn last, whose slot shows at the shared place
  };
  const Case cases[] = {{1, false, 0}, {2, false, 1}, {2, true, 0}, {3, false, 1},
                        {3, true, 1},  {4, false, 2}, {4, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + (c.swap ? " swapped" : ""));
    Layout(c.count, 400, 100);
    settings_.swap = c.swap;
    Compose();
    EXPECT_EQ(At(400, 110), Covered(200 - 40 * c.topmost));
    EXPECT_EQ(At(380, 100), Covered(200 - 40 * c.topmost));  // left edge = centre - w / 2
    EXPECT_EQ(At(379, 100), kBackground);
    EXPECT_EQ(At(420, 100), kBackground);
    EXPECT_EQ(At(400, 99), kBackground);
    EXPECT_EQ(At(400, 120), kBackground);
  }
}

TEST_F(SceneTest, UsesThePositionVariablesOfTheLayout) {
  Layout(2, 0, 0);
  settings_.centreX = {0, 100, 300, 0, 0, 0, 0, 0, 0, 0};  // S81 and S82 for two positions
  settings_.topY = {0, 10, 30, 0, 0, 0, 0, 0, 0, 0};
  Compose();
  EXPECT_EQ(At(100, 10), Covered(200));
  EXPECT_EQ(At(300, 30), Covered(160));
  EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(SceneTest, ClipsSpritesAtTheLeftAndBottomEdges) {
  Layout(1, 0, 590);
  Compose();
  EXPECT_EQ(At(0, 590), Covered(200));
  EXPECT_EQ(At(19, 599), Covered(200));
  EXPECT_EQ(At(20, 590), kBackground);
  EXPECT_EQ(At(0, 589), kBackground);
  EXPECT_EQ(At(799, 599), kBackground);  // nothing wraps round to the right edge
  EXPECT_EQ(At(0, 0), kBackground);      // nor to the top
}

TEST_F(SceneTest, FivePositionsAndEmptyNamesDrawNothing) {
  Layout(5, 400, 100);
  Compose();
  EXPECT_EQ(At(400, 110), kBackground);
  Layout(2, 400, 100);
  layout_.names[1].clear();
  Compose();
  EXPECT_EQ(At(400, 110), Covered(200));  // position 0 only
}

TEST_F(SceneTest, CompositeSpritesOnlyInLayoutsOfUpToThree) {
  std::vector<std::tuple<std::string, int, int>> drawn;
  composite_ = [&](const std::string& name, int x, int y) { drawn.emplace_back(name, x, y); };
  for (int count : {1, 3, 4}) {
    Layout(count, 250, 40);
    layout_.names[0] = "#HERO";
    Compose();
  }
  using Call = std::tuple<std::string, int, int>;
  EXPECT_EQ(drawn, (std::vector<Call>{{"HERO", 250, 40}, {"HERO", 250, 40}}));
}

TEST_F(SceneTest, OverlayOrderAndVisibility) {
  // A 40 x 20 overlay of value 30 at half opacity over the sprite's place.
  Solid(frames_.overlayImage, kSpriteW, kSpriteH, 30);
  settings_.overlayShown = true;
  settings_.overlayX = 380;
  settings_.overlayY = 100;
  settings_.overlayOpacity = 128;
  Layout(1, 400, 100);
  const uint8_t sprite = Covered(200);
  const uint8_t over_sprite = static_cast<uint8_t>((30 * 128 + sprite * 128) >> 8);
  const uint8_t over_background = static_cast<uint8_t>((30 * 128 + kBackground * 128) >> 8);
  struct Case {
    int order;
    bool shown;
    bool past;
    uint8_t expected;
  };
  const Case cases[] = {
      {0, true, false, sprite},       // below: the sprite covers it
      {1, true, false, over_sprite},  // above the sprite
      {250, true, false, sprite},     // the start-up value: never drawn
      {1, false, false, sprite},      // not shown
      {1, true, true, sprite},        // an earlier screen of the backlog has no overlay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    settings_.overlayOrder = c.order;
    settings_.overlayShown = c.shown;
    settings_.pastScreen = c.past;
    Compose();
    EXPECT_EQ(At(400, 110), c.expected);
  }
  // Below the sprites, the overlay shows where no sprite is.
  layout_ = {};
  settings_ = {
      .overlayShown = true, .overlayOrder = 0, .overlayX = 0, .overlayY = 0, .overlayOpacity = 128};
  Compose();
  EXPECT_EQ(At(0, 0), over_background);
}

TEST_F(SceneTest, OverlayWithItsOwnMaskAndClippedOverlays) {
  // Left half the picture (value 30), right half its mask (255 in the top rows, 0 below).
  ASSERT_TRUE(frames_.overlayImage.Resize(2 * kSpriteW, kSpriteH));
  for (int y = 0; y < kSpriteH; ++y) {
    for (int x = 0; x < 2 * kSpriteW; ++x) {
      const uint8_t v = x < kSpriteW ? 30 : (y < 10 ? 255 : 0);
      uint8_t* p = frames_.overlayImage.Pixel(x, y);
      p[0] = p[1] = p[2] = v;
    }
  }
  layout_ = {};
  settings_ = {.overlayShown = true,
               .overlayOrder = 1,
               .overlayX = 790,
               .overlayY = 585,
               .overlayOpacity = 0};
  Compose();
  EXPECT_EQ(At(790, 585), Covered(30));
  EXPECT_EQ(At(799, 594), Covered(30));
  // Mask 0 in the lower rows: the whole groups of 8 pixels stay untouched, the two pixels
  // after them go through the formula.
  EXPECT_EQ(At(790, 595), kBackground);
  EXPECT_EQ(At(799, 595), Covered(kBackground));
  EXPECT_EQ(At(789, 585), kBackground);
  // Constant opacity past the top-left corner: the part inside is blended.
  Solid(frames_.overlayImage, kSpriteW, kSpriteH, 30);
  settings_.overlayX = -10;
  settings_.overlayY = -5;
  settings_.overlayOpacity = 256;
  Compose();
  EXPECT_EQ(At(0, 0), 30);
  EXPECT_EQ(At(29, 14), 30);  // overlay column 39, row 19
  EXPECT_EQ(At(30, 0), kBackground);
  EXPECT_EQ(At(0, 15), kBackground);
}

TEST(SceneFilter, DarkenSepiaGreyAndRotate) {
  Bitmap scene;
  ASSERT_TRUE(scene.Resize(800, 600));
  auto set = [&](int x, int y, uint8_t b, uint8_t g, uint8_t r) {
    uint8_t* p = scene.Pixel(x, y);
    p[0] = b, p[1] = g, p[2] = r;
  };
  auto get = [&](int x, int y) {
    const uint8_t* p = scene.Pixel(x, y);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  struct Case {
    int filter;
    int level;
    std::vector<int> expected;  // pixel (0, 0), starting as blue 31, green 60, red 200
  };
  const Case cases[] = {
      {1, 16, {31, 60, 200}}, {1, 8, {15, 30, 100}}, {1, 32, {62, 120, 144}},  // low 8 bits
      {1, 0, {0, 0, 0}},      {2, 0, {24, 72, 97}},  {3, 0, {97, 97, 97}},
      {0, 0, {31, 60, 200}},  {5, 0, {31, 60, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.filter) + "/" + std::to_string(c.level));
    set(0, 0, 31, 60, 200);
    ApplySceneFilter(scene, c.filter, c.level);
    EXPECT_EQ(get(0, 0), c.expected);
  }
  scene.Fill(0, 0, 0);
  set(0, 0, 1, 2, 3);
  set(1, 0, 4, 5, 6);
  set(400, 300, 7, 8, 9);
  ApplySceneFilter(scene, 4, 0);
  EXPECT_EQ(get(799, 599), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(get(798, 599), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(get(399, 299), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(get(0, 0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(get(400, 300), (std::vector<int>{0, 0, 0}));
}

TEST(FramePacing, SpeedRowsAndFrameBoundaries) {
  struct Row {
    int s16, step, period, delay;
  };
  for (const Row& r : {Row{0, 4, 8, 20}, Row{3, 32, 12, 3}, Row{16, 1, 20, 140}, Row{17, 4, 8, 20},
                       Row{-1, 4, 8, 20}}) {
    SCOPED_TRACE(r.s16);
    const TransitionSpeed s = TransitionSpeedRow(r.s16);
    EXPECT_EQ(std::tuple(s.step, s.period, s.delay), std::tuple(r.step, r.period, r.delay));
  }
  struct Wait {
    int64_t now, clock;
    int period;
    int64_t until;
    int frames;
  };
  for (const Wait& w : {Wait{5, 0, 10, 10, 1}, Wait{0, 0, 10, 10, 1}, Wait{10, 0, 10, 20, 2},
                        Wait{35, 0, 10, 40, 4}, Wait{1012, 1000, 12, 1024, 2}}) {
    SCOPED_TRACE(w.now);
    const FrameWait f = NextFrameBoundary(w.now, w.clock, w.period);
    EXPECT_EQ(f.sleepUntil, w.until);
    EXPECT_EQ(f.frames, w.frames);
  }
  EXPECT_EQ(EffectiveTransitionKind(-3, false, false), 1);
  EXPECT_EQ(EffectiveTransitionKind(1, true, false), 4);
  EXPECT_EQ(EffectiveTransitionKind(1, false, true), 4);
  EXPECT_EQ(EffectiveTransitionKind(13, false, false), 13);
}

}  // namespace
}  // namespace qe
