// Frame animations and script objects on an engine with the headless window: the movie
// players with their frame dropping, clicks and damaged containers, the background loop
// animation on the idle tick, and the objects' stamping and page.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <gmock/gmock.h>
#include "tests/support/engine_fixture.h"
#include "tools/lib/anim_codec.h"
#include "tools/lib/image_codec.h"

namespace qe {
namespace {

const char* const kConfig =
    "TXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "FONT_NAME:IPAGothic\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\n"
    "QED_ANIM:1\n";

BgrPicture Solid(int w, int h, uint8_t b, uint8_t g, uint8_t r) {
  BgrPicture p{w, h, {}};
  for (int i = 0; i < w * h; ++i) p.pixels.insert(p.pixels.end(), {b, g, r});
  return p;
}

class AnimEngineTest : public testing::EngineFixture {
 protected:
  void WriteAnim(const std::string& name, const std::vector<BgrPicture>& frames,
                 const AnimEncodeOptions& options) {
    Result<std::string> bytes = EncodeAnimation(frames, options);
    ASSERT_TRUE(bytes) << bytes.error();
    dir_.Write("source/anim/" + name + ".qan", *bytes);
  }
  void WritePicture(const std::string& name, const BgrPicture& p) {
    Result<std::string> bytes = EncodePackedImage(p.pixels, p.width, p.height);
    ASSERT_TRUE(bytes) << bytes.error();
    dir_.Write("source/gra/" + name + ".qpi", *bytes);
  }
  void StartGame(const std::string& main) { Start({{"main", main}, {"_config", kConfig}}); }

  const uint8_t* Surface(int x, int y) { return window_.surface() + y * kSceneStride + x * 3; }
  // The first byte (blue) of a pixel of the window and of the display frame.
  int Window(int x, int y) { return Surface(x, y)[0]; }
  int Display(int x, int y) { return engine().frames.display.Pixel(x, y)[0]; }
};

// Six 40 x 30 frames, each one solid colour: blue 20, 40, ..., 120.
std::vector<BgrPicture> Steps(int count) {
  std::vector<BgrPicture> f;
  for (int i = 0; i < count; ++i)
    f.push_back(Solid(40, 30, static_cast<uint8_t>(20 * (i + 1)), 0, 0));
  return f;
}

TEST_F(AnimEngineTest, AnimPlaysEveryFrameOnTimeAndLeavesTheLastInTheDisplayFrame) {
  AnimEncodeOptions options;
  options.period = 50;
  options.keyEvery = 1;
  WriteAnim("MOV", Steps(6), options);
  StartGame("*anim mov,100,50,0\n");
  int locked = -1;
  bool settingsOpen = true;
  std::vector<int64_t> shownAt;
  onPicture_ = [&](int64_t) {
    if (!engine().movie.playing) return;
    locked = engine().run.menuLock & engine().run.effectBusy & engine().run.modalActive;
    settingsOpen = window_.toolbarEnabled(ToolbarButton::kSettings);
    shownAt.push_back(clock_.NowMs());
  };
  Run(20);
  EXPECT_EQ(engine().movie.played, 1);
  EXPECT_EQ(engine().movie.dropped, 0);
  EXPECT_EQ(engine().movie.drawn, 6 + 1);  // and the last one again into the display frame
  ASSERT_EQ(shownAt.size(), 7u);
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], 50) << i;
  EXPECT_EQ(locked, 1);
  EXPECT_FALSE(settingsOpen);
  EXPECT_EQ(Window(100, 50), 120);
  EXPECT_EQ(Window(139, 79), 120);
  EXPECT_NE(Window(140, 80), 120);
  EXPECT_NEAR(Display(120, 60), 120, 3);
  EXPECT_EQ(engine().run.effectBusy, 0);
  EXPECT_EQ(engine().run.modalActive, 0);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_TRUE(window_.toolbarEnabled(ToolbarButton::kSettings));
  EXPECT_TRUE(engine().errorLog.errors.empty());
}

TEST_F(AnimEngineTest, ASlowMachineDropsFramesAndPartialFramesWaitForTheNextKeyFrame) {
  // A square moving right over 24 frames, a key frame every 4.
  std::vector<BgrPicture> frames;
  for (int i = 0; i < 24; ++i) {
    BgrPicture p = Solid(200, 40, 10, 10, 10);
    for (int y = 10; y < 20; ++y) {
      for (int x = 5 * i; x < 5 * i + 10; ++x) p.pixels[(y * 200 + x) * 3] = 250;
    }
    frames.push_back(p);
  }
  AnimEncodeOptions options;
  options.period = 40;
  options.keyEvery = 4;
  WriteAnim("SQ", frames, options);
  StartGame("*anim SQ,0,0,0\n");
  presentCostMs_ = 70;
  std::vector<int64_t> drawn;
  int64_t first = -1, last = -1;
  onPicture_ = [&](int64_t) {
    if (!engine().movie.playing) return;
    // The pictures of the loop, then the one of the last frame's rebuild.
    if (!drawn.empty() && engine().movie.frame <= drawn.back()) return;
    drawn.push_back(engine().movie.frame);
    if (first < 0) first = clock_.NowMs() - presentCostMs_;
    last = clock_.NowMs();
  };
  Run(10);
  EXPECT_GT(engine().movie.dropped, 0);
  // The run keeps real time: the last picture comes no later than a period past the end.
  EXPECT_LE(last, first + 24 * 40 + 40 + presentCostMs_);
  // The last entry is the one picture of the rebuilt last frame.
  for (size_t k = 1; k + 1 < drawn.size(); ++k) {
    SCOPED_TRACE(::testing::PrintToString(drawn));
    // After frames were dropped, the next picture drawn is a key frame.
    if (drawn[k] > drawn[k - 1] + 1) {
      EXPECT_EQ(drawn[k] % 4, 0);
    }
  }
  // The picture of the last frame is rebuilt at the end, whatever the loop drew last.
  EXPECT_EQ(engine().movie.frame, 23);
}

TEST_F(AnimEngineTest, AClickEndsOnlyAnInterruptibleAnimation) {
  AnimEncodeOptions options;
  options.period = 50;
  options.keyEvery = 1;
  WriteAnim("MOV", Steps(6), options);
  for (const char* interruptible : {"0", "V001"}) {
    SCOPED_TRACE(interruptible);
    StartGame(std::string("!V001=1\n*anim MOV,0,0,") + interruptible + "\n");
    onPicture_ = [&](int64_t) {
      if (engine().movie.playing && engine().movie.drawn == 2) {
        engine().PBMouseDown(MouseButton::kLeft, 5, 5);
      }
    };
    Run(20);
    const bool stops = std::string(interruptible) != "0";
    EXPECT_EQ(engine().vars.S(36), stops ? 1 : 0);
    EXPECT_EQ(engine().movie.drawn, stops ? 2 + 1 : 6 + 1);
    // Either way the last frame stays in the display frame.
    EXPECT_NEAR(Display(10, 10), 120, 3);
    EXPECT_EQ(engine().run.effectBusy, 0);
  }
}

TEST_F(AnimEngineTest, ADamagedContainerPlaysNothingAndLogsOneLine) {
  std::string bad(64, '\0');
  bad[0] = 3;    // three frames
  bad[4] = 100;  // whose tables the entry does not hold
  dir_.Write("source/anim/BAD.qan", bad);
  StartGame("*anim BAD,0,0,1\n*anim MISSING,0,0,1\n");
  Run(5);
  EXPECT_EQ(engine().movie.drawn, 0);
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("anim BAD: "), std::string::npos);
  EXPECT_EQ(engine().movie.played, 0);
  EXPECT_EQ(engine().run.modalActive, 0);
}

TEST_F(AnimEngineTest, AnimqDoublesTheQuarterFramesAndLeavesTheDisplayFrameWhite) {
  AnimEncodeOptions options;
  options.period = 33;
  options.keyEvery = 1;
  WriteAnim("Q", {Solid(8, 6, 60, 60, 60), Solid(8, 6, 200, 100, 40)}, options);
  StartGame("*animq Q,10,20,0\n");
  Run(5);
  EXPECT_NEAR(Window(10, 20), 200, 3);
  EXPECT_NEAR(Window(25, 31), 200, 3);
  EXPECT_NE(Window(26, 32), 200);
  EXPECT_EQ(Display(10, 20), 255);
  EXPECT_EQ(Display(400, 300), 255);
  EXPECT_EQ(engine().settings.AnimQuality, 1);
}

class BgAnimEngineTest : public AnimEngineTest {
 protected:
  void SetUp() override {
    for (int k = 0; k < 4; ++k) {
      WritePicture("BG" + std::to_string(k),
                   Solid(800, 600, static_cast<uint8_t>(40 * (k + 1)), 0, 0));
    }
  }
};

TEST_F(BgAnimEngineTest, TheSequenceCyclesOnEveryThirdIdleTickWithTheWindowAndTextOnEachFrame) {
  StartGame("*bg_anim 3,BG0,BG1,BG2,BG3,#0123210\n■■\n");
  const BgAnimState& bg = engine().bgAnim;
  for (int t = 0; t < 5 && !bg.running(); ++t) Run(1);
  ASSERT_EQ(bg.frameCount, 4);
  EXPECT_EQ(bg.length, 7);
  EXPECT_FALSE(window_.toolbarEnabled(ToolbarButton::kSettings));
  EXPECT_TRUE(window_.toolbarEnabled(ToolbarButton::kQuit));
  const int sequence[7] = {0, 1, 2, 3, 2, 1, 0};
  int position = bg.position;
  for (int t = 0; t < 30; ++t) {
    Run(1);
    if (engine().run.idleTicks % 3 == 0) position = (position + 1) % 7;
    SCOPED_TRACE(engine().run.idleTicks);
    EXPECT_EQ(bg.position, position);
    EXPECT_EQ(Window(10, 10), 40 * (sequence[position] + 1));
  }
  // The text went onto every frame: each window area differs from its clean copy.
  for (int k = 0; k < 4; ++k) {
    const BgAnimSlot& s = bg.slots[static_cast<size_t>(k)];
    int differing = 0;
    for (int y = 0; y < 160; ++y) {
      differing += std::memcmp(s.frame.Row(440 + y), s.clean.Row(y), 2400) != 0;
    }
    EXPECT_GT(differing, 0) << k;
  }
}

TEST_F(BgAnimEngineTest, EndKeepsTheShownPictureAsBackgroundAndInTheDisplayFrame) {
  StartGame("*bg_anim 2,BG0,BG1,BG2\n■\n");
  Run(4);
  const int shown = engine().bgAnim.current;
  engine().BackgroundAnimationCommand("END");
  EXPECT_EQ(engine().bgAnim.frameCount, 0);
  EXPECT_EQ(engine().gfx.layers.backgroundName, "BG" + std::to_string(shown));
  EXPECT_EQ(engine().frames.background.Pixel(10, 10)[0], 40 * (shown + 1));
  EXPECT_EQ(Display(10, 10), 40 * (shown + 1));
  // A repaint shows the same picture.
  engine().PBPaint();
  EXPECT_EQ(Window(10, 10), 40 * (shown + 1));
  EXPECT_TRUE(window_.toolbarEnabled(ToolbarButton::kSettings));
  // The pictures stay loaded for the next start.
  EXPECT_EQ(engine().bgAnim.slots[1].name, "BG1");
}

TEST_F(BgAnimEngineTest, AnOnceSequencePlaysAtOnceAndClosesTheWindow) {
  StartGame("■\n*bg_anim 2,BG0,BG1,>0101\n");
  Run(2);
  EXPECT_TRUE(engine().page.windowOpen);
  const int64_t t0 = clock_.NowMs();
  const int64_t before = window_.presented();
  engine().BackgroundAnimationCommand("2,BG0,BG1,>0191");
  // Three pictures (slot 9 has none), 60 ms apart, and the window marked closed.
  EXPECT_EQ(window_.presented() - before, 3);
  EXPECT_EQ(clock_.NowMs() - t0, 4 * 60);
  EXPECT_EQ(Window(10, 10), 80);
  EXPECT_FALSE(engine().page.windowOpen);
  EXPECT_EQ(engine().bgAnim.frameCount, 0);
}

class ObjectEngineTest : public AnimEngineTest {
 protected:
  void SetUp() override {
    // 16 x 16 objects over their 16 x 16 masks: red on an opaque mask, green on a clear one.
    BgrPicture opaque = Solid(16, 32, 0, 0, 250);
    BgrPicture clear = Solid(16, 32, 0, 250, 0);
    for (size_t i = 16 * 16 * 3; i < opaque.pixels.size(); ++i) {
      opaque.pixels[i] = 255;
      clear.pixels[i] = 0;
    }
    WritePicture("OBJR", opaque);
    WritePicture("OBJC", clear);
    StartGame("!V001=40\n*obj_LOAD 0,OBJR\n*obj_load 1,OBJC\n*obj_fix 0,V001,V001+10\n");
    Run(2);
  }
  int Red(const uint8_t* p) { return p[2]; }
  // An opaque mask byte is 255: the object's 250 comes out as (250 x 255) >> 8.
  static constexpr int kStamped = (250 * 255) >> 8;
};

TEST_F(ObjectEngineTest, SetFixAndEraStampThroughTheMask) {
  // The script's fix: expressions place it at (40, 50), on the window and in the display frame.
  EXPECT_EQ(Red(Surface(40, 50)), kStamped);
  EXPECT_EQ(engine().frames.display.Pixel(55, 65)[2], kStamped);
  EXPECT_EQ(engine().frames.display.Pixel(56, 66)[2], 0);
  // A clear mask leaves both as they were.
  const std::vector<uint8_t> display(engine().frames.display.data(),
                                     engine().frames.display.data() + kSceneStride * kSceneHeight);
  engine().ObjectCommand("set 1,200,200");
  engine().ObjectCommand("fix 1,200,200");
  EXPECT_EQ(Surface(205, 205)[1], 0);
  EXPECT_EQ(std::memcmp(engine().frames.display.data(), display.data(), display.size()), 0);
  // set draws on the window only; era takes it off again.
  engine().ObjectCommand("SET 0,300,300");
  EXPECT_EQ(Red(Surface(300, 300)), kStamped);
  EXPECT_EQ(engine().frames.display.Pixel(300, 300)[2], 0);
  engine().ObjectCommand("era 0,300,300");
  EXPECT_EQ(Red(Surface(300, 300)), 0);
  // Slots out of range or not loaded do nothing; del unloads.
  engine().ObjectCommand("set 32,0,0");
  engine().ObjectCommand("del 0");
  engine().ObjectCommand("set 0,500,500");
  EXPECT_EQ(Red(Surface(500, 500)), 0);
  EXPECT_FALSE(engine().objects.slots[0].loaded);
}

TEST_F(ObjectEngineTest, ThePageShowsOnlyWhenAskedAndTheWaitsPaceFromTheStart) {
  engine().ObjectCommand("b_set 0,10,10");  // closed: nothing
  engine().ObjectCommand("b_make");
  engine().ObjectCommand("b_reset");
  const int64_t before = window_.presented();
  engine().ObjectCommand("b_set 0,600,400");
  EXPECT_EQ(window_.presented(), before);
  EXPECT_EQ(Red(Surface(600, 400)), 0);
  engine().ObjectCommand("b_show");
  EXPECT_EQ(Red(Surface(600, 400)), kStamped);
  EXPECT_EQ(engine().frames.display.Pixel(600, 400)[2], 0);
  engine().ObjectCommand("b_end");
  EXPECT_FALSE(engine().objects.pageOpen);
  EXPECT_EQ(engine().frames.display.Pixel(600, 400)[2], kStamped);
  // Two stamps with a wait of 100 ms: the second comes 100 ms after the first began.
  std::vector<int64_t> at;
  onPicture_ = [&](int64_t) { at.push_back(clock_.NowMs()); };
  engine().ObjectCommand("set 0,0,0,100");
  engine().ObjectCommand("set 0,20,0,100");
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[1] - at[0], 100);
}

}  // namespace
}  // namespace qe
