// The transition kinds on an engine with the headless window: the pictures each presents, the
// frame it leaves on the window, a click cutting it short and a slow machine dropping periods.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace qe {
namespace {

constexpr size_t kSurfaceBytes = static_cast<size_t>(kSceneStride) * kSceneHeight;

class TransitionKindsTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    Start("text\n");
    // The old picture dark with a column pattern, the new one bright with a row pattern, so a
    // picture shows which parts of which frame it holds.
    Bitmap& previous = engine().frames.previous;
    Bitmap& display = engine().frames.display;
    for (int y = 0; y < kSceneHeight; ++y) {
      for (int x = 0; x < kSceneWidth; ++x) {
        std::memset(previous.Pixel(x, y), 10 + x % 50, 3);
        std::memset(display.Pixel(x, y), 150 + y % 100, 3);
      }
    }
    std::memcpy(window_.Surface(), previous.data(), kSurfaceBytes);
    old_ = std::vector<uint8_t>(previous.data(), previous.data() + kSurfaceBytes);
  }

  // Runs a kind with S16 = s16; returns the pictures it presented.
  int64_t Run(int kind, int s16 = 0) {
    engine().vars.S(16) = s16;
    engine().vars.S(19) = 5;
    const int64_t before = window_.presented();
    engine().RunTransition(kind);
    return window_.presented() - before;
  }
  bool Shows(const Bitmap& frame) {
    return std::memcmp(window_.surface(), frame.data(), kSurfaceBytes) == 0;
  }
  uint8_t At(int x, int y) { return window_.surface()[y * kSceneStride + x * 3]; }

  std::vector<uint8_t> old_;
};

TEST_F(TransitionKindsTest, EachKindPresentsItsPicturesAndEndsOnTheNewFrame) {
  struct Case {
    int kind;
    int64_t presents;
  };
  // Row 0 of the speed table (step 4, period 8, delay 20); no drawing cost, so every frame wait
  // passes one period.
  const Case cases[] = {
      {5, 63 + 64 + 1},  // the rule lowered from 252 to 4, raised from 0 to 252, the new frame
      {6, 70},           // the last strip is whole at frame 64, the run takes 70
      {7, 90},           // r = 5 to 895: R = 900 with S20 and S21 at 0
      {8, 116},         {9, 60},      {10, 80},     {11, 57},     {12, 10 + 10 + 1},
      {13, 135},                                 // p = -280 to 792
      {14, 50},         {15, 99},     {16, 47},  // odd frames only
      {17, 64},                                  // N = 16 steps of four passes
      {18, 12 + 1},     {19, 40 + 1}, {20, 31 + 1}, {21, 31 + 1}, {22, 31 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    engine().vars.S(20) = 0;
    engine().vars.S(21) = 0;
    EXPECT_EQ(Run(c.kind), c.presents);
    EXPECT_TRUE(Shows(engine().frames.display));
    EXPECT_EQ(engine().vars.S(16), 0);
    EXPECT_EQ(engine().vars.S(19), 0);
    EXPECT_EQ(engine().run.effectBusy, 0);
    EXPECT_EQ(engine().run.modalActive, 0);
  }
}

TEST_F(TransitionKindsTest, KindsThatDrawNothingLeaveTheOldPicture) {
  for (int kind : {0, 23, 200}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Run(kind), 0);
    EXPECT_EQ(std::memcmp(window_.surface(), old_.data(), kSurfaceBytes), 0);
  }
}

TEST_F(TransitionKindsTest, TheSpeedRowPacesTheKinds) {
  // Row 1 (step 32, period 4, delay 1): the steps grow, so fewer pictures.
  EXPECT_EQ(Run(5, 1), 7 + 8 + 1);
  SetUp();
  // S16 picks the interlaced dissolve's step count: 3 steps of four passes; 200 is out of range.
  EXPECT_EQ(Run(17, 3), 12);
  SetUp();
  EXPECT_EQ(Run(17, 200), 64);
  EXPECT_TRUE(Shows(engine().frames.display));
}

TEST_F(TransitionKindsTest, AClickEndsAnyKindOnTheNewFrame) {
  for (int kind = 5; kind <= 22; ++kind) {
    SCOPED_TRACE(kind);
    SetUp();
    const int64_t first = window_.presented() + 1;
    onPicture_ = [&](int64_t n) {
      if (n == first + 2) engine().PBMouseDown(MouseButton::kLeft, 5, 5);
    };
    // Three pictures, then the new frame.
    EXPECT_EQ(Run(kind), 4);
    onPicture_ = nullptr;
    EXPECT_TRUE(Shows(engine().frames.display));
    EXPECT_EQ(engine().vars.S(19), kind == 17 ? 0 : 1);
    EXPECT_EQ(engine().run.effectBusy, 0);
  }
}

TEST_F(TransitionKindsTest, SkippingAndTheFastModeCutEveryKind) {
  for (int kind = 5; kind <= 22; ++kind) {
    SCOPED_TRACE(kind);
    SetUp();
    engine().run.skipLevel = kind % 2;
    engine().settings.GMode = 1 - kind % 2;
    EXPECT_EQ(Run(kind), 1);
    EXPECT_TRUE(Shows(engine().frames.display));
  }
}

TEST_F(TransitionKindsTest, ATileDissolveOnASlowMachineStillEndsWithEveryTileNew) {
  // 50 ms a picture against the 20 ms delay: every frame wait passes three periods, so t runs
  // 0, 3, ..., 114 and the last tiles are finished in one more picture.
  presentCostMs_ = 50;
  EXPECT_EQ(Run(8), 39 + 1);
  EXPECT_TRUE(Shows(engine().frames.display));
  EXPECT_EQ(std::memcmp(engine().frames.work.data(), engine().frames.display.data(), kSurfaceBytes),
            0);
}

TEST_F(TransitionKindsTest, ASoftWipeThatDropsPeriodsMayLeaveItsLastBlend) {
  // 50 ms a picture against the 20 ms delay: three periods a wait, p moves by 24 (less than the
  // mask's zero zone) and stops at 776, so every column was written new.
  presentCostMs_ = 50;
  EXPECT_EQ(Run(13), 45);
  EXPECT_TRUE(Shows(engine().frames.display));
  // 90 ms: five periods, p moves by 40 and stops at 760, so the columns from 793 keep a blend
  // of both pictures until the next repaint.
  SetUp();
  presentCostMs_ = 90;
  EXPECT_EQ(Run(13), 27);
  for (int y : {0, 123, 599}) {
    const int fresh = engine().frames.display.Pixel(799, y)[0];
    const int old = engine().frames.previous.Pixel(799, y)[0];
    // Column 799 is mask pixel 39 at p = 760, the ramp's 7.
    EXPECT_EQ(At(799, y), (fresh * (255 - 7) + old * 7) >> 8);
  }
}

TEST_F(TransitionKindsTest, TheRuleWipeChangesBrightRuleAreasFirst) {
  // A rule bright on the left half, black on the right.
  Bitmap& rule = engine().frames.ruleImage;
  ASSERT_TRUE(rule.Resize(kSceneWidth, kSceneHeight).ok());
  for (int y = 0; y < kSceneHeight; ++y) std::memset(rule.Row(y), 255, kSceneStride / 2);
  std::vector<std::pair<int, int>> seen;  // (left, right) of row 0 per picture
  onPicture_ = [&](int64_t) { seen.emplace_back(At(100, 0), At(700, 0)); };
  Run(5, 1);  // steps of 32: v = 224 to 32 lowered, 0 to 224 raised
  ASSERT_EQ(seen.size(), 16u);
  const int old_left = 10 + 100 % 50, old_right = 10 + 700 % 50, fresh = 150;
  // Lowered by 224: the left mask is 31, the right 0 (the old picture kept whole).
  EXPECT_EQ(seen[0].first, (old_left * 224 + fresh * 31) >> 8);
  EXPECT_EQ(seen[0].second, (old_right * 255) >> 8);
  // Raised by 0: the left is new, the right still old; raised by 224 the right follows.
  EXPECT_EQ(seen[7].first, (fresh * 255) >> 8);
  EXPECT_EQ(seen[7].second, (old_right * 255) >> 8);
  EXPECT_EQ(seen[14].second, (old_right * 31 + fresh * 224) >> 8);
  EXPECT_EQ(seen[15], std::make_pair(fresh, fresh));
}

TEST_F(TransitionKindsTest, APictureOfAnotherSizeCuts) {
  ASSERT_TRUE(engine().frames.ruleImage.Resize(10, 10).ok());
  EXPECT_EQ(Run(5), 1);
  SetUp();
  ASSERT_TRUE(engine().frames.work.Resize(100, 60).ok());  // a parts picture left in it
  EXPECT_EQ(Run(20), 1);
  EXPECT_TRUE(Shows(engine().frames.display));
}

TEST_F(TransitionKindsTest, TheDiscStopsAtItsRadiusAndTheCentreVariablesOnlyLengthenIt) {
  engine().vars.S(20) = 400;
  engine().vars.S(21) = 300;
  // R = 500: r = 5 to 495 stops short of the corners; the new frame completes it.
  EXPECT_EQ(Run(7), 50 + 1);
  EXPECT_TRUE(Shows(engine().frames.display));
  SetUp();
  engine().vars.S(20) = 1400;
  EXPECT_EQ(Run(7), 150);
}

TEST_F(TransitionKindsTest, ThePresetCrossfadesKeepTheirPace) {
  struct Case {
    int type;
    int64_t presents;  // 256 / step + 1 pictures and the new frame
  };
  for (const Case& c : {Case{1, 256 / 24 + 2}, Case{3, 256 / 5 + 2}, Case{4, 256 / 2 + 2},
                        Case{0, 256 / 12 + 2}, Case{7, 256 / 12 + 2}}) {
    SCOPED_TRACE(c.type);
    const int64_t before = window_.presented();
    const int64_t start = clock_.NowMs();
    engine().CrossfadePreset(c.type);
    EXPECT_EQ(window_.presented() - before, c.presents);
    EXPECT_EQ(clock_.NowMs() - start, (c.presents - 1) * (c.type == 3 || c.type == 4 ? 50 : 40));
    EXPECT_TRUE(Shows(engine().frames.display));
  }
}

}  // namespace
}  // namespace qe
