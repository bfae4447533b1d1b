// The screen effect commands on an engine over a small game: what reaches the window at each
// frame, where the window stands, and what stays in the display frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_rig.h"
#include "platform/headless/png_writer.h"
#include "shell/main.h"
#include "shell/state_dump.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

using testing::TempDir;

// The pictures are grey: one value fills all three channels. That lets the tests read a single
// byte of a pixel, and 50 and 200 differ enough to show whether background or sprite is on top.
constexpr uint8_t kBack = 50;
constexpr uint8_t kSprite = 200;

// Pictures: the background A01 (all 50), PAN (1600 x 600, blue = column / 8), EFX_000 to
// EFX_004 (1600 x 600: the image 100 + number in the left half, a full mask in the right),
// SYM (a 10 x 10 symbol of 240 beside its full mask) and the sprite B01 (40 x 20) with M01.
// The entry "effect" holds the sections the tests play.
class EffectCommandsTest : public ::testing::Test {
 protected:
  class HookPump : public EventPump {
   public:
    // The count goes up before the hook runs, so the first call receives 1. Pumps made while the
    // engine starts would be counted too, which is why tests that act on a certain frame keep a
    // counter of their own.
    void Pump() override {
      ++pumps;
      if (hook) hook(pumps);
    }
    int pumps = 0;
    std::function<void(int)> hook;
  };

  // The game is packed once for all the tests.
  static void SetUpTestSuite() {
    // Picture() writes below gameDir_, so the directory has to be set before the first picture. It
    // lives on the heap to last from the first test of the suite until TearDownTestSuite deletes
    // it.
    gameDir_ = new TempDir;
    TempDir& dir_ = *gameDir_;
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    Picture("A01", 800, 600, [](int, int) { return kBack; });
    // Columns 0 to 1599 give 0 to 199, so a value names its column to within eight and never wraps
    // in a byte.
    Picture("PAN", 1600, 600, [](int x, int) { return static_cast<uint8_t>(x / 8); });
    // Number 3 is left out so that an animation counting up from 0 runs into a gap. The image
    // value 100 + n tells which picture was on the window.
    for (int n : {0, 1, 2, 4}) {
      char name[16];
      std::snprintf(name, sizeof name, "EFX_%03d", n);
      Picture(name, 1600, 600,
              [n](int x, int) { return static_cast<uint8_t>(x < 800 ? 100 + n : 255); });
    }
    Picture("SYM", 20, 10, [](int x, int) { return static_cast<uint8_t>(x < 10 ? 240 : 255); });
    Picture("B01", 40, 20, [](int, int) { return kSprite; });
    Picture("M01", 40, 20, [](int, int) { return uint8_t{255}; });
    // Each section serves one test: three negative or normal steps of 100 ms, a fill, frame and
    // blend, two window offsets (5, -6) and (7, 8) of 30 ms, and a section without steps.
    game_ = testing::BuildGame(dir_, {{"main", "text\n"},
                                      {"effect",
                                       ":NEG\nN,100,100,100\n:FLASH\nFggg,40,F,20,Fg00g,30\n"
                                       ":MOVE\nS,30,5,-6,7,8\n:EMPTY\n"}});
  }
  static void TearDownTestSuite() {
    delete gameDir_;
    gameDir_ = nullptr;
  }

  void SetUp() override {
    // The engine is given the address of pump_, so hooks installed later by a test take effect
    // without a new engine.
    engine_ = rig_.NewEngine({.gameDir = game_, .fonts = false, .pump = &pump_});
    engine_->FormCreate();
    // Every test starts with 50 all over the scene. The window is then moved to (100, 200), the
    // place from which the expected offsets are reckoned.
    Run(Command::kGra, "A01,4");
    window_.Move(100, 200);
  }

  // Writes v(x, y) into all three channels of a PNG in the game's "gra" folder. It has to run
  // before BuildGame packs that folder.
  static void Picture(const std::string& name, int w, int h,
                      const std::function<uint8_t(int, int)>& v) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        for (int c = 0; c < 3; ++c) pixels[(static_cast<size_t>(y) * w + x) * 3 + c] = v(x, y);
      }
    }
    const std::string path = (gameDir_->path() / "source" / "gra" / (name + ".png")).string();
    ASSERT_TRUE(WritePngFromBgr(path, pixels.data(), w, h, w * 3));
  }

  // Sends one command straight to the dispatcher, without a script line, and hands back its
  // result.
  int Run(Command command, const std::string& argument) {
    return engine().commands.Run(
        {.command = command, .line = {}, .argument = argument, .quick = false, .fromTag = false});
  }

  // At every pump (once a frame wait): the clock, the window's place and its pixel (0, 0).
  struct Sample {
    int64_t ms;
    Point at;
    uint8_t pixel;
  };
  // The hook holds a reference to `samples` and stays installed after the command returns. The
  // vector must therefore outlive every later Run, and a test that plays several effects clears it
  // between them.
  void RecordInto(std::vector<Sample>& samples) {
    pump_.hook = [&](int) {
      samples.push_back({clock_.NowMs(), window_.Position(), window_.surface()[0]});
    };
  }

  TForm1& engine() { return *engine_; }
  // Window reads what was presented and Display the frame kept behind it. An effect that draws on
  // the window alone makes the two differ. Both return the first channel, blue.
  uint8_t Window(int x, int y) { return window_.surface()[y * kSceneStride + x * 3]; }
  uint8_t Display(int x, int y) { return engine().frames.display.Pixel(x, y)[0]; }
  const auto& errors() { return engine().errorLog.errors; }

  static inline TempDir* gameDir_ = nullptr;
  static inline std::string game_;
  // The order of these members matters: rig_ is built from settingsDir_, and clock_ and window_
  // refer into rig_. engine_ comes last, so it is destroyed first, while the pump, window and
  // clock it uses still exist.
  TempDir settingsDir_;
  HeadlessRig rig_{settingsDir_.str()};
  VirtualClock& clock_ = rig_.clock();
  HeadlessWindow& window_ = rig_.window();
  HookPump pump_;
  std::unique_ptr<TForm1> engine_;
};

TEST_F(EffectCommandsTest, NegativeLineShowsNegativeNormalNegativeThenTheFrame) {
  std::vector<Sample> s;
  RecordInto(s);
  const int64_t start = clock_.NowMs();
  // The lower-case name finds the section ":NEG". Each of its three steps pumps once and waits 100
  // ms, hence three samples and 300 ms on the virtual clock.
  EXPECT_EQ(Run(Command::kEffect, "neg"), 1);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].pixel, 255 - kBack);
  EXPECT_EQ(s[1].pixel, kBack);
  EXPECT_EQ(s[2].pixel, 255 - kBack);
  EXPECT_EQ(clock_.NowMs() - start, 300);
  EXPECT_EQ(Window(0, 0), kBack);
  EXPECT_EQ(Display(0, 0), kBack);
}

TEST_F(EffectCommandsTest, FlashFillsAndBlendsWithoutChangingTheDisplayFrame) {
  std::vector<Sample> s;
  RecordInto(s);
  Run(Command::kEffect, "FLASH");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].pixel, 255);               // white fill
  EXPECT_EQ(s[1].pixel, kBack);             // the frame
  EXPECT_EQ(s[2].pixel, (kBack * 1) >> 8);  // blue 0 over blue 50 at 255/256
  // The last step blended nearly full red over the frame, about (255 x 255 + 50) >> 8 = 254, so
  // red back at 50 shows that the frame was presented again.
  EXPECT_EQ(window_.surface()[2], kBack);   // afterwards the frame again
  EXPECT_EQ(engine().frames.display.Pixel(0, 0)[2], kBack);
}

TEST_F(EffectCommandsTest, OffsetStepsMoveTheWindowAndPutItBack) {
  std::vector<Sample> s;
  RecordInto(s);
  Run(Command::kEffect, "move");
  ASSERT_EQ(s.size(), 2u);
  // Offsets count from the window's place at the start, not from the step before: 100 + 5 and 200
  // - 6, then 100 + 7 and 200 + 8. Added up, the second would be (112, 202).
  EXPECT_EQ(s[0].at.x, 105);
  EXPECT_EQ(s[0].at.y, 194);
  EXPECT_EQ(s[1].at.x, 107);
  EXPECT_EQ(s[1].at.y, 208);
  EXPECT_EQ(window_.Position().x, 100);
  EXPECT_EQ(window_.Position().y, 200);
}

TEST_F(EffectCommandsTest, AMissingSectionDoesNothingAndLogsOneLine) {
  const int64_t before = window_.presented();
  const int64_t start = clock_.NowMs();
  // The command must find the section before it presents or waits. The logged line holds the name
  // in capitals, though it was given in small letters.
  Run(Command::kEffect, "nothing");
  EXPECT_EQ(window_.presented(), before);
  EXPECT_EQ(clock_.NowMs(), start);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("NOTHING"), std::string::npos);
  Run(Command::kEffect, "empty");  // a section without steps shows the frame only
  EXPECT_EQ(errors().size(), 1u);
}

TEST_F(EffectCommandsTest, VerticalShakeVisitsTheDampedOffsets) {
  std::vector<Sample> s;
  RecordInto(s);
  EXPECT_EQ(Run(Command::kShake, "0,20,50"), 1);
  std::vector<int> ys;
  for (const Sample& x : s) ys.push_back(x.at.y - 200);
  // The amplitude falls by 2 a frame from 20 and the side changes each time, which makes ten
  // frames. The last offset is 2, so the return to 200 is a separate move.
  EXPECT_EQ(ys, (std::vector<int>{-20, 18, -16, 14, -12, 10, -8, 6, -4, 2}));
  EXPECT_EQ(window_.Position().y, 200);
}

TEST_F(EffectCommandsTest, ShakeFromAScriptAlwaysEnds) {
  std::vector<Sample> s;
  RecordInto(s);
  const int64_t start = clock_.NowMs();
  Run(Command::kShake, "1,2000000000,2000000000");
  // Both huge numbers are bounded: 200 / 2 gives 100 frames, and the clock check allows at most
  // 1000 ms for each.
  EXPECT_EQ(s.size(), 100u);  // the amplitude held to 200, two a frame
  EXPECT_LE(clock_.NowMs() - start, 100 * 1000);
  EXPECT_EQ(window_.Position().x, 100);
  s.clear();
  Run(Command::kShake, "");  // type 0 with the defaults
  // Ten frames is what an amplitude of 20 gives at 2 a frame.
  EXPECT_EQ(s.size(), 10u);
}

TEST_F(EffectCommandsTest, SkippingWithEfxCutDropsEffectShakeAndSpecial) {
  // While skipping, the commands still report 1 but take no time on the clock. Switching EFX_CUT
  // off below brings the shake back although skipLevel is still 1, so both conditions are needed
  // to drop an effect.
  engine().run.skipLevel = 1;
  const int64_t start = clock_.NowMs();
  for (const auto& [command, argument] : std::vector<std::pair<Command, std::string>>{
           {Command::kEffect, "neg"}, {Command::kShake, "0"}, {Command::kSpecial, "0"}}) {
    EXPECT_EQ(Run(command, argument), 1);
  }
  EXPECT_EQ(clock_.NowMs(), start);
  engine().settings.EFX_CUT = 0;
  Run(Command::kShake, "0");
  EXPECT_GT(clock_.NowMs(), start);
}

TEST_F(EffectCommandsTest, EfxanimPlaysTheListedPicturesAndStopsAtAMissingOne) {
  std::vector<uint8_t> shown;
  pump_.hook = [&](int) { shown.push_back(Window(10, 10)); };
  EXPECT_EQ(Run(Command::kEfxanim, "EFX,30,0,2,4"), 1);
  // Full cover weighs 255/256, so each picture shows one less than its value: 100 x 255 = 25500,
  // and 25500 >> 8 = 99. Likewise 102 gives 101 and 104 gives 103.
  EXPECT_EQ(shown, (std::vector<uint8_t>{99, 101, 103}));  // (image x 255) >> 8
  EXPECT_EQ(Window(10, 10), kBack);
  EXPECT_TRUE(errors().empty());
  shown.clear();
  Run(Command::kEfxanim, "EFX");  // 0 to 99: 000 to 002, then 003 is missing
  EXPECT_EQ(shown, (std::vector<uint8_t>{99, 100, 101}));
  shown.clear();
  Run(Command::kEfxanim, "NONE");
  EXPECT_TRUE(shown.empty());
  // The count covers both calls since the check for no errors: the one that ended at the gap and
  // the one without a single picture leave one line between them.
  EXPECT_EQ(errors().size(), 1u);
}

TEST_F(EffectCommandsTest, SymbolBlinksOnTheTimerAndComesOffAtTheNextComposition) {
  // The last two fields are the place, which the command also stores in S(32) and S(33). The
  // symbol is 10 x 10, so (305, 105) lies in its middle. In mode 2 it is drawn on the window only.
  Run(Command::kManpu, "SYM,2,300,100");
  EXPECT_EQ(engine().vars.S(32), 300);
  EXPECT_EQ(engine().vars.S(33), 100);
  EXPECT_EQ(Window(305, 105), 239);  // (240 x 255) >> 8 over the scene
  EXPECT_EQ(Display(305, 105), kBack);
  std::vector<uint8_t> ticks;
  // Sixteen ticks cover two whole blink cycles of eight, whatever the count was at the start.
  for (int i = 0; i < 16; ++i) {
    engine().Timer1Timer();
    ticks.push_back(Window(305, 105));
  }
  // Every fourth tick: the symbol when bit 2 of the count is set, else the clean scene.
  for (size_t i = 0; i < ticks.size(); ++i) {
    // timerTicks now holds the count of the last sample, so sample i belongs to 15 - i ticks
    // earlier. If the count is 20, sample 0 was tick 5, and the checked ticks are 8, 12, 16 and
    // 20: clean, symbol, clean, symbol.
    const int64_t tick = engine().run.timerTicks - 15 + static_cast<int64_t>(i);
    SCOPED_TRACE(tick);
    if ((tick & 3) == 0) {
      EXPECT_EQ(ticks[i], (tick & 4) ? 239 : kBack);
    }
  }
  EXPECT_TRUE(DumpEngineState(engine())["symbol"]["shown"]);
  // Composing the frame must also clear the shown flag. If it stayed set, a later tick could draw
  // the symbol onto the new scene.
  engine().ComposeFrameWithWindow();
  EXPECT_EQ(Window(305, 105), kBack);
  EXPECT_FALSE(engine().effects.symbol.shown);
  engine().Timer1Timer();
  EXPECT_EQ(Window(305, 105), kBack);
}

TEST_F(EffectCommandsTest, FixedSymbolGoesIntoTheDisplayFrameAndKeepsItsMode) {
  Run(Command::kManpu, "SYM,1");
  // Mode 1 draws into the display frame, unlike mode 2, which leaves it alone.
  EXPECT_EQ(Display(525, 35), 239);  // at the start-up place (520, 30)
  engine().Timer1Timer();
  EXPECT_EQ(Window(525, 35), kBack);  // each tick puts the clean copy on the window
  Run(Command::kManpu, "MISSING");    // the picture and the mode of the last use stay
  EXPECT_EQ(engine().effects.symbol.mode, 1);
  EXPECT_EQ(errors().size(), 1u);
}

TEST_F(EffectCommandsTest, SprmvMovesTwoSpritesAndLeavesTheLayoutAtTwo) {
  engine().vars.S(81) = 100;
  engine().vars.S(91) = 0;
  engine().vars.S(82) = 700;
  engine().vars.S(92) = 0;
  std::vector<int> xs;
  pump_.hook = [&](int) { xs.push_back(engine().vars.S(81)); };
  EXPECT_EQ(Run(Command::kSprmv, "B01,300,50,4,B01,650,10,0"), 1);
  // Each pump sees the position before that step's end: 100 + 200 x k / 4 for k = 0 to 3. The
  // target 300 is stored only after the last wait, so it shows up in the variable but not in this
  // list.
  EXPECT_EQ(xs, (std::vector<int>{100, 150, 200, 250}));
  EXPECT_EQ(engine().gfx.layers.layout.count, 2);
  EXPECT_EQ(engine().gfx.layers.layout.text, "B01,B01");
  EXPECT_EQ(engine().vars.S(81), 300);
  EXPECT_EQ(engine().vars.S(91), 50);
  EXPECT_EQ(engine().vars.S(82), 700);  // no steps: it stays
  // With two sprites the slots are S(81) and S(82) for x, S(91) and S(92) for y. The first sprite
  // now covers (300, 60), where 200 x 255 >> 8 = 199.
  EXPECT_EQ(Display(300, 60), (kSprite * 255) >> 8);
  EXPECT_EQ(engine().run.modalActive, 0);
  EXPECT_EQ(engine().run.effectBusy, 0);
}

TEST_F(EffectCommandsTest, SprmvJumpsToTheEndOnAClickButNotOnAnOldRequest) {
  engine().vars.S(80) = 0;
  // A request left set must not count as a click on this move. If it did, the move would end
  // before the third pump.
  engine().run.interruptRequest = 1;  // left by an earlier effect
  int pumps = 0;
  pump_.hook = [&](int) {
    if (++pumps == 3) engine().PBMouseDown(MouseButton::kLeft, 10, 10);
  };
  Run(Command::kSprmv, "B01,500,0,1000");
  EXPECT_EQ(pumps, 3);  // the click on the third frame ended the move
  EXPECT_EQ(engine().vars.S(80), 500);
  EXPECT_EQ(engine().vars.S(19), 1);
}

TEST_F(EffectCommandsTest, SprmvBadFieldsAndInit) {
  engine().vars.S(80) = 7;
  // One sprite takes four fields: name, x, y and steps. With three the command changes no position
  // and logs a line.
  Run(Command::kSprmv, "B01,1,2");
  EXPECT_EQ(engine().vars.S(80), 7);
  EXPECT_EQ(errors().size(), 1u);
  Run(Command::kSprmv, "init");
  // The x slots are grouped by the number of sprites: 400 for one, 250 and 550 for two, 200, 400
  // and 600 for three, 100 to 700 for four. The ten values not listed are zero and stand for the y
  // slots 90 to 99.
  const int32_t expected[20] = {400, 250, 550, 200, 400, 600, 100, 300, 500, 700};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine().vars.S(80 + i), expected[i]) << i;
}

TEST_F(EffectCommandsTest, ScrollPansEightHundredPixelsAndEndsAtItsEnd) {
  std::vector<uint8_t> left;
  pump_.hook = [&](int) {
    left.push_back(Window(0, 0));
    // Idle mode 7 and the menu lock must hold at every frame of the scroll and be gone after it,
    // which the end of the test checks.
    EXPECT_EQ(engine().run.idleMode, 7);
    EXPECT_EQ(engine().run.menuLock, 1);
  };
  EXPECT_EQ(Run(Command::kScroll, "PAN,1,2,4"), 1);
  // One pixel a period, from column 0 to column 799 of the picture.
  ASSERT_GE(left.size(), 800u);
  EXPECT_EQ(left.front(), 0);
  // The last pump still sees column 799, and 799 / 8 = 99. The end position, column 800, is put up
  // after the loop, so the window shows 100 and the right edge shows column 1599, which is 199.
  EXPECT_EQ(left.back(), 99);
  EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
  EXPECT_EQ(Window(0, 0), 100);  // column 800
  EXPECT_EQ(Display(799, 0), 199);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_EQ(engine().run.menuLock, 0);
  // The scrolled picture does not become the named background.
  EXPECT_EQ(engine().gfx.layers.backgroundName, "A01");
}

TEST_F(EffectCommandsTest, AClickEndsTheScrollAtItsEndPosition) {
  int pumps = 0;
  pump_.hook = [&](int) {
    if (++pumps == 50) engine().PBMouseDown(MouseButton::kLeft, 10, 10);
  };
  const int64_t start = clock_.NowMs();
  // Here the fields are parted by spaces instead of commas, and the command takes them as well.
  Run(Command::kScroll, "PAN 3 10 4");
  EXPECT_LT(clock_.NowMs() - start, 1000);
  // Direction 3 starts at column 800, whose value is 100, so 0 proves that the click jumped to the
  // end instead of stopping the picture where it was.
  EXPECT_EQ(Display(0, 0), 0);  // direction 3 ends at the left edge
  EXPECT_EQ(Window(0, 0), 0);
}

TEST_F(EffectCommandsTest, ScrollOfAMissingPictureChangesNothing) {
  const int64_t before = window_.presented();
  const bool save = window_.toolbarEnabled(ToolbarButton::kSave);
  // The picture has to be loaded before the menu is locked, the toolbar changed or anything
  // presented; otherwise a missing one would leave the game locked.
  Run(Command::kScroll, "NOPE,1,2,1");
  EXPECT_EQ(window_.presented(), before);
  EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kSave), save);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_EQ(errors().size(), 1u);
}

TEST_F(EffectCommandsTest, SpecialFlashBandAndSepia) {
  std::vector<Sample> s;
  RecordInto(s);
  Run(Command::kSpecial, "0");
  ASSERT_EQ(s.size(), 14u);
  for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].pixel, i % 2 == 0 ? 255 : kBack) << i;
  s.clear();
  Run(Command::kSpecial, "1");
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s[0].at.y, 220);
  EXPECT_EQ(s[1].at.y, 180);
  EXPECT_EQ(window_.Position().y, 200);
  Run(Command::kSpecial, "2,100,500,8");
  // Rows 100 to 499 keep their brightness; the end row 500 is already outside. A level of 8 halves
  // the rest, 50 to 25.
  EXPECT_EQ(Display(0, 99), kBack / 2);
  EXPECT_EQ(Display(0, 100), kBack);
  EXPECT_EQ(Display(0, 500), kBack / 2);
  EXPECT_EQ(Window(0, 500), kBack / 2);
  // Shows the background afresh, because the darkened band went into the display frame and would
  // spoil the next check.
  Run(Command::kGra, "A01,4");
  // Only the scene gets the changed pixel, so the result shows which frame the toning reads. The
  // grey is (30 + 50 + 50) / 3 = 43; blue becomes a quarter of it, 10, and red the whole. From the
  // untouched display, blue would be 12.
  engine().frames.scene.Pixel(0, 0)[0] = 30;  // blue 30, green and red 50: grey 43
  Run(Command::kSpecial, "3");
  EXPECT_EQ(Display(0, 0), 43 >> 2);
  EXPECT_EQ(engine().frames.scene.Pixel(0, 0)[2], 43);
  EXPECT_EQ(window_.surface()[2], 43);
  EXPECT_EQ(engine().run.modalActive, 0);
}

}  // namespace
}  // namespace qe
