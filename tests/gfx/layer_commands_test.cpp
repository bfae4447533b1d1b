// The layer commands and transitions on an engine over a small game with pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/layer_args.h"
#include "platform/headless/headless_rig.h"
#include "platform/headless/png_writer.h"
#include "save/global_flags.h"
#include "shell/main.h"
#include "shell/state_dump.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

using testing::TempDir;

constexpr uint8_t kA01 = 50;
constexpr uint8_t kA02 = 90;
constexpr uint8_t kB01 = 200;
constexpr uint8_t kB02 = 160;

constexpr uint8_t Covered(int s) {
  return static_cast<uint8_t>((s * 255) >> 8);
}

// Pictures of the game: backgrounds A01, A02 (800 x 600), sprites B01-B06 (40 x 20) with their
// fully covering masks M01-M06.
class LayerCommandsTest : public ::testing::Test {
 protected:
  class HookPump : public EventPump {
   public:
    void Pump() override {
      ++pumps;
      if (hook) hook(pumps);
    }
    int pumps = 0;
    std::function<void(int)> hook;
  };

  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    Picture("A01", 800, 600, kA01);
    Picture("A02", 800, 600, kA02);
    for (int i = 1; i <= 6; ++i) {
      Picture("B0" + std::to_string(i), 40, 20, static_cast<uint8_t>(240 - 40 * i));
      Picture("M0" + std::to_string(i), 40, 20, 255);
    }
    const std::string game = testing::BuildGame(dir_, {{"main", "text\n"}});
    engine_ = rig_.NewEngine({.gameDir = game, .fonts = false, .pump = &pump_});
    engine_->FormCreate();
    engine().vars.S(80) = 400;  // the single sprite's centre x and top
    engine().vars.S(90) = 100;
  }

  void Picture(const std::string& name, int w, int h, uint8_t v) {
    const std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3, v);
    const std::string path = (dir_.path() / "source" / "gra" / (name + ".png")).string();
    ASSERT_TRUE(WritePngFromBgr(path, pixels.data(), w, h, w * 3));
  }

  int Run(Command command, const std::string& argument, bool tag = false) {
    return engine().commands.Run(
        {.command = command, .line = {}, .argument = argument, .quick = false, .fromTag = tag});
  }

  TForm1& engine() { return *engine_; }
  uint8_t Window(int x, int y) { return window_.surface()[y * kSceneStride + x * 3]; }
  uint8_t Display(int x, int y) { return engine().frames.display.Pixel(x, y)[0]; }
  bool WindowShowsDisplay() {
    return std::memcmp(window_.surface(), engine().frames.display.data(),
                       static_cast<size_t>(kSceneStride) * kSceneHeight) == 0;
  }
  const LayerState& layers() { return engine().gfx.layers; }

  TempDir dir_;
  TempDir settingsDir_;
  HeadlessRig rig_{settingsDir_.str()};
  VirtualClock& clock_ = rig_.clock();
  HeadlessWindow& window_ = rig_.window();
  ScriptedBoxes& boxes_ = rig_.boxes();
  HookPump pump_;
  std::unique_ptr<TForm1> engine_;
};

// Pictures a crossfade of `step` presents (opacity 0 to 256) and its final display frame.
constexpr int CrossfadePresents(int step) {
  return 256 / step + 1 + 1;
}

TEST_F(LayerCommandsTest, GraPictureWithoutNumberCrossfadesAndClearsTheSprites) {
  Run(Command::kGra, "B01");
  ASSERT_EQ(layers().layout.text, "B01");
  const int64_t before = window_.presented();
  Run(Command::kGra, "a01");
  EXPECT_EQ(window_.presented() - before, CrossfadePresents(16));  // kind 1
  EXPECT_EQ(layers().backgroundName, "a01");
  EXPECT_EQ(layers().layout.count, 0);
  EXPECT_EQ(layers().layout.text, "");
  EXPECT_EQ(Display(400, 110), kA01);
  EXPECT_TRUE(WindowShowsDisplay());
  EXPECT_EQ(layers().editor.background, "a01");
}

TEST_F(LayerCommandsTest, SpritesShowAtTheirPositionAndFollowTheirSide) {
  Run(Command::kGra, "A01,4");
  Run(Command::kGra, "B01,4");
  EXPECT_EQ(Window(400, 110), Covered(kB01));
  EXPECT_EQ(Window(380, 100), Covered(kB01));
  EXPECT_EQ(Window(379, 100), kA01);
  // Left and right sprites of a two-position layout.
  engine().vars.S(81) = 100;
  engine().vars.S(91) = 0;
  engine().vars.S(82) = 700;
  engine().vars.S(92) = 0;
  Run(Command::kGra, "B02,R,4");  // one position before: position 0 is emptied first
  EXPECT_EQ(layers().layout.text, ",B02");
  EXPECT_EQ(layers().layout.count, 2);
  EXPECT_EQ(Window(700, 5), Covered(kB02));
  EXPECT_EQ(Window(100, 5), kA01);
  Run(Command::kGra, "B01,L,4");
  EXPECT_EQ(layers().layout.text, "B01,B02");
  EXPECT_EQ(Window(100, 5), Covered(kB01));
  EXPECT_EQ(Window(700, 5), Covered(kB02));
  const nlohmann::json dump = DumpEngineState(engine())["layers"];
  EXPECT_EQ(dump["background"], "A01");
  EXPECT_EQ(dump["layout"], "B01,B02");
  EXPECT_EQ(dump["positions"], nlohmann::json::array({"B01", "B02", "", "", ""}));
}

TEST_F(LayerCommandsTest, GrbDefersWhatGraShows) {
  Run(Command::kGra, "A01,4");
  Run(Command::kGra, "B01,4");
  struct Case {
    Command command;
    const char* argument;
    int presents;
    uint8_t sprite_place;  // the display frame at the sprite's place afterwards
    int count;             // positions left
  };
  const Case cases[] = {
      // A picture with the number 0: only Background changes; sprites stay, no update.
      {Command::kGrb, "A02,0", 0, Covered(kB01), 1},
      // A sprite or colour while deferred changes its layer but not the screen.
      {Command::kGrb, "B02", 0, Covered(kB01), 1},
      {Command::kGrb, "S000", 0, Covered(kB01), 1},
      // bg keeps to the deferral flag even with a number.
      {Command::kBg, "A02,4", 0, Covered(kB01), 1},
      // A picture without a number still clears the sprites and crossfades.
      {Command::kGrb, "A02", CrossfadePresents(16), kA02, 0},
      // gra clears the flag again: bg shows its picture with a cut.
      {Command::kGra, "B01,0", 0, kA02, 1},
      {Command::kBg, "A01,4", 1, kA01, 0},
      {Command::kBg, "Sg00,4", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    const int64_t before = window_.presented();
    Run(c.command, c.argument);
    EXPECT_EQ(window_.presented() - before, c.presents);
    EXPECT_EQ(Display(400, 110), c.sprite_place);
    EXPECT_EQ(layers().layout.count, c.count);
  }
  EXPECT_EQ(engine().frames.display.Pixel(0, 0)[2], 255);  // red of "Sg00"
  EXPECT_EQ(layers().backgroundName, "Sg00");
  EXPECT_EQ(layers().editor.background, "A01");  // bg records the name before it
}

TEST_F(LayerCommandsTest, AMissingBackgroundChangesNothingOnScreen) {
  Run(Command::kGra, "A01,4");
  Run(Command::kGra, "B01,4");
  const int64_t before = window_.presented();
  Run(Command::kGra, "A99,4");
  EXPECT_EQ(window_.presented(), before);
  EXPECT_EQ(layers().layout.text, "B01");
  EXPECT_EQ(engine().frames.background.Pixel(0, 0)[0], kA01);
}

TEST_F(LayerCommandsTest, ClrbChangesTheStateAndUpdatesWithItsNumber) {
  engine().vars.S(81) = 100;
  engine().vars.S(82) = 700;
  engine().vars.S(91) = engine().vars.S(92) = 100;
  Run(Command::kGra, "A01,4");
  Run(Command::kSpr, "B01,B02,4");
  EXPECT_EQ(Window(100, 110), Covered(kB01));
  int64_t before = window_.presented();
  Run(Command::kClrb, "L");
  EXPECT_EQ(window_.presented(), before);  // no number: no update
  EXPECT_EQ(layers().layout.text, ",B02");
  EXPECT_EQ(layers().layout.count, 2);
  EXPECT_EQ(Window(100, 110), Covered(kB01));
  Run(Command::kClrb, "4R");
  EXPECT_EQ(window_.presented() - before, 1);
  EXPECT_EQ(layers().layout.text, ",");
  EXPECT_EQ(Window(100, 110), kA01);
  EXPECT_EQ(Window(700, 110), kA01);
  // The inline tag redraws with a cut after the command's own update.
  Run(Command::kSpr, "B01,4");
  before = window_.presented();
  Run(Command::kClrb, "", true);
  EXPECT_EQ(window_.presented() - before, 1);
  EXPECT_EQ(layers().layout.count, 0);
  EXPECT_EQ(Window(400, 110), kA01);
}

TEST_F(LayerCommandsTest, ALayoutCutToItsFieldIsToldOnce) {
  const std::string n20 = "B0123456789ABCDEFGHI";  // 20 bytes: three of them and commas are 62
  struct Case {
    const char* what;
    Command command;
    std::string argument;
    std::string before;  // a layout set first, or empty
    bool cut;
  };
  const Case cases[] = {
      {"spr of three long names", Command::kSpr, n20 + "," + n20 + "," + n20 + ",4", "", true},
      {"spr of 59 bytes", Command::kSpr, n20 + "," + n20 + "," + n20.substr(0, 17) + ",4", "",
       false},
      {"gra of one long text", Command::kGra, n20 + n20 + n20 + ",4", "", true},
      {"gra of a short sprite", Command::kGra, "B01,4", "", false},
      {"gra of the right side", Command::kGra, n20 + n20 + ",R,4", n20 + "," + n20 + ",4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.before.empty()) Run(Command::kSpr, c.before);
    engine().errorLog.errors.clear();
    Run(c.command, c.argument);
    EXPECT_LE(layers().layout.text.size(), kLayoutTextMaxBytes);
    // The sprites are not in the game: each one loaded is told as a missing picture too.
    std::vector<std::string> cuts;
    for (const std::string& e : engine().errorLog.errors) {
      if (e.rfind("no picture ", 0) != 0) cuts.push_back(e);
    }
    ASSERT_EQ(cuts.size(), c.cut ? 1u : 0u);
    if (c.cut) {
      EXPECT_NE(cuts[0].find(n20), std::string::npos);
    }
  }
}

TEST_F(LayerCommandsTest, SixthSpriteReplacesTheFirstSlotFilled) {
  Run(Command::kSpr, "B01,B02,B03,B04,B05");  // five positions: loaded, nothing drawn
  EXPECT_EQ(engine().gfx.cache.names,
            (std::array<std::string, kSpriteSlots>{"B01", "B02", "B03", "B04", "B05"}));
  Run(Command::kSpr, "B06,0");
  EXPECT_EQ(engine().gfx.cache.Find("B06"), 0);
  EXPECT_EQ(engine().gfx.cache.Find("B01"), -1);
  EXPECT_EQ(engine().gfx.cache.next, 1);
  EXPECT_EQ(layers().layout.slots[0], 0);
  EXPECT_EQ(engine().frames.spriteImage[0].Pixel(0, 0)[0], 0);  // B06 is 240 - 240
  // A sprite still in the cache is not loaded again.
  Run(Command::kSpr, "B03,0");
  EXPECT_EQ(layers().layout.slots[0], 2);
  EXPECT_EQ(engine().gfx.cache.next, 1);
}

TEST_F(LayerCommandsTest, TransitionKindsPresentTheirPictures) {
  struct Case {
    int kind;
    int s16;
    bool skipping;
    int presents;
  };
  const Case cases[] = {
      {0, 0, false, 0},
      {1, 0, false, CrossfadePresents(16)},
      {-1, 0, false, CrossfadePresents(16)},
      {2, 0, false, CrossfadePresents(8)},
      {3, 3, false, 9 + 1},  // steps of 32: nine pictures, the first at opacity 0
      {3, 0, false, CrossfadePresents(4)},
      {4, 0, false, 1},
      {1, 0, true, 1},    // skipping cuts
      {9, 0, false, 60},  // ten rows a picture
      {23, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    engine().frames.previous.Fill(0, 0, 0);
    engine().frames.display.Fill(100, 100, 100);
    engine().vars.S(16) = c.s16;
    engine().vars.S(19) = 1;
    engine().run.skipLevel = c.skipping ? 1 : 0;
    std::memset(window_.Surface(), 7, static_cast<size_t>(kSceneStride) * kSceneHeight);
    const int64_t before = window_.presented();
    engine().RunTransition(c.kind);
    EXPECT_EQ(window_.presented() - before, c.presents);
    EXPECT_EQ(Window(0, 0), c.presents ? 100 : 7);
    EXPECT_EQ(engine().vars.S(16), 0);
    EXPECT_EQ(engine().vars.S(19), 0);
    EXPECT_EQ(engine().run.effectBusy, 0);
    EXPECT_EQ(engine().run.modalActive, 0);
  }
}

TEST_F(LayerCommandsTest, TheDiscRunsLongerForFarVariablesButNeverForAges) {
  struct Case {
    int32_t s20, s21;
    int presents;  // one a radius from 5 up to the limit in steps of 10
  };
  const Case cases[] = {
      {400, 300, 50},               // at the centre: the disc reaches the corners
      {250, 550, 75},               // the start-up values
      {2000, 300, 210},             // two scene widths off the centre
      {INT32_MAX, INT32_MIN, 210},  // anything farther runs no longer
      {INT32_MIN, 1000000000, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s20) + ", " + std::to_string(c.s21));
    engine().frames.previous.Fill(0, 0, 0);
    engine().frames.display.Fill(100, 100, 100);
    engine().vars.S(20) = c.s20;
    engine().vars.S(21) = c.s21;
    const int64_t before = window_.presented();
    engine().RunTransition(7);
    EXPECT_EQ(window_.presented() - before, c.presents + (c.presents == 50 ? 1 : 0));
    EXPECT_TRUE(WindowShowsDisplay());
  }
}

TEST_F(LayerCommandsTest, TheFastGraphicsModeCuts) {
  engine().settings.GMode = 1;
  const int64_t before = window_.presented();
  engine().RunTransition(2);
  EXPECT_EQ(window_.presented() - before, 1);
}

TEST_F(LayerCommandsTest, CrossfadePicturesRunFromTheOldFrameToTheNew) {
  engine().frames.previous.Fill(0, 0, 0);
  engine().frames.display.Fill(200, 200, 200);
  std::vector<int> seen;
  pump_.hook = [&](int) { seen.push_back(Window(0, 0)); };
  engine().vars.S(16) = 3;
  engine().RunTransition(3);
  // The picture shown before each frame wait: (200 x a) >> 8 for a = 0, 32, ..., 224; then
  // a = 256 shows the new frame and the crossfade ends.
  EXPECT_EQ(seen, (std::vector<int>{0, 25, 50, 75, 100, 125, 150, 175, 200}));
  EXPECT_TRUE(WindowShowsDisplay());
}

TEST_F(LayerCommandsTest, AClickEndsACrossfadeWithTheNewFrame) {
  Run(Command::kGra, "A01,4");
  pump_.hook = [&](int n) {
    if (n == 3) engine().PBMouseDown(MouseButton::kLeft, 10, 10);
  };
  const int64_t before = window_.presented();
  EXPECT_EQ(Run(Command::kGra, "A02"), 1);  // gra ends the step after a settled click
  // Pictures at opacity 0, 16, 32, then the one after the click, then the new frame.
  EXPECT_EQ(window_.presented() - before, 5);
  EXPECT_TRUE(WindowShowsDisplay());
  EXPECT_EQ(Window(0, 0), kA02);
  EXPECT_EQ(engine().run.interruptRequest, 0);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(LayerCommandsTest, ACloseDuringGraIsAskedAfterIt) {
  pump_.hook = [&](int n) {
    if (n == 2) engine().run.interruptRequest = 2;
  };
  boxes_.QueueAnswer(BoxAnswer::kOk);
  EXPECT_EQ(Run(Command::kGra, "A02"), 1);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(engine().run.quitRequested, 1);
  EXPECT_EQ(engine().run.interruptRequest, 0);
  EXPECT_TRUE(WindowShowsDisplay());
}

TEST_F(LayerCommandsTest, OverlayCommandSetsItsVariablesAndClosesTheWindowMark) {
  engine().page.windowOpen = true;
  EXPECT_EQ(Run(Command::kOvr, "B01,0,10,20"), 1);
  EXPECT_EQ(engine().vars.S(35), 1);
  EXPECT_EQ(engine().vars.S(21), 10);
  EXPECT_EQ(engine().vars.S(22), 20);
  EXPECT_EQ(engine().frames.overlayImage.width(), 40);
  EXPECT_FALSE(engine().page.windowOpen);
  EXPECT_EQ(layers().overlayName, "B01");
  Run(Command::kOvr, "off,0");
  EXPECT_EQ(engine().vars.S(35), 0);
  EXPECT_EQ(engine().vars.S(21), 10);  // kept when not written
}

TEST_F(LayerCommandsTest, FixTakesTheScreenAsTheScene) {
  std::memset(window_.Surface(), 33, static_cast<size_t>(kSceneStride) * kSceneHeight);
  engine().vars.S(23) = 100;
  Run(Command::kFix, "");
  EXPECT_EQ(engine().frames.scene.Pixel(799, 599)[0], 33);
  EXPECT_EQ(Display(0, 0), 33);
  EXPECT_EQ(engine().vars.S(23), 0);
}

TEST_F(LayerCommandsTest, DirectHoldsTheScriptUntilItsWaitHasPassed) {
  std::vector<int> running;
  pump_.hook = [&](int) { running.push_back(engine().run.scriptRunning); };
  engine().run.scriptRunning = 1;
  const int64_t start = clock_.NowMs();
  Run(Command::kDirect, "B01,100,790,0");
  EXPECT_GE(clock_.NowMs(), start + 100);
  ASSERT_FALSE(running.empty());
  EXPECT_EQ(running.front(), 0);
  EXPECT_EQ(engine().run.scriptRunning, 1);
  EXPECT_EQ(Window(790, 0), 200);  // drawn clipped at the right edge
  EXPECT_EQ(Window(789, 0), 0);
}

TEST_F(LayerCommandsTest, DirectWaitsItsWholeTimeUnlessTheWindowIsClosed) {
  // However long the wait, the script goes on only after it.
  int64_t start = clock_.NowMs();
  Run(Command::kDirect, "B01,90000");
  EXPECT_EQ(clock_.NowMs(), start + 90000);
  EXPECT_EQ(engine().run.scriptRunning, 1);

  // The player's close, refused and then granted, during a wait of 24 days: the refused one
  // leaves the wait running, the granted one ends it.
  int asked = 0, pumps_at_close = 0;
  pump_.hook = [&](int pumps) {
    if (pumps % 100 != 0 || pumps_at_close != 0) return;
    boxes_.QueueAnswer(++asked == 1 ? BoxAnswer::kCancel : BoxAnswer::kOk);
    if (engine().FormCloseQuery()) pumps_at_close = pumps;
  };
  pump_.pumps = 0;
  start = clock_.NowMs();
  Run(Command::kDirect, "B01,2147483647");
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(pumps_at_close, 200);
  EXPECT_EQ(pump_.pumps, 200);
  EXPECT_LT(clock_.NowMs(), start + 10000);
}

TEST_F(LayerCommandsTest, EverySpriteLayoutShownWhileNotSkippingCountsInThePlayCounter) {
  struct Step {
    const char* what;
    Command command;
    const char* argument;
    int skipLevel;
    int counted;  // what the step adds to the counter
  };
  const Step steps[] = {
      {"a sprite", Command::kGra, "B01", 0, 1},
      {"a left sprite beside it", Command::kGra, "B02L", 0, 1},
      {"a sprite held back by grb", Command::kGrb, "B03", 0, 0},
      {"a layout by spr", Command::kSpr, "B01,B02", 0, 1},
      {"a background clears the sprites", Command::kGra, "A01", 0, 0},
      {"an empty layout", Command::kSpr, "", 0, 0},
      {"a sprite while skipping", Command::kGra, "B01", 1, 0},
      {"a layout by spr while skipping", Command::kSpr, "B01,B02", 1, 0},
      {"removing the sprites", Command::kClrb, "", 0, 0},
  };
  uint32_t expected = PlayCounter(engine().vars.cgSeen);
  const std::vector<int> cg_bits = engine().vars.cgSeen.SetBits();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    engine().run.skipLevel = s.skipLevel;
    Run(s.command, s.argument);
    expected += static_cast<uint32_t>(s.counted);
    EXPECT_EQ(PlayCounter(engine().vars.cgSeen), expected);
  }
  EXPECT_EQ(expected, 3u);
  // The counter lies beside the CG-seen flags, not among them.
  EXPECT_EQ(engine().vars.cgSeen.SetBits(), cg_bits);
  EXPECT_EQ(DumpEngineState(engine())["playCounter"], 3);
}

}  // namespace
}  // namespace qe
