// The screen modes over the headless window: entering and leaving full screen, the depths and
// refusals of the display, the corner mode, the toolbar strip near the top, and the engine's
// calls at the first idle tick, after a settings change and on closing.
#include "gfx/screen_mode.h"

#include <gtest/gtest.h>

#include <set>

#include "data/player_settings.h"
#include "platform/headless/headless_window.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

// A window as the engine places it at start-up.
HeadlessWindow PlacedWindow() {
  HeadlessWindow w;
  w.SetClientSize(800, 624);
  w.Move(311, 97);
  return w;
}

// The window as it was placed: border, place, size, scene under the strip, the strip shown,
// and the display in its own mode with no display-mode object left.
void ExpectPlacedWindow(HeadlessWindow& w) {
  EXPECT_TRUE(w.bordered());
  EXPECT_EQ(w.Position().x, 311);
  EXPECT_EQ(w.Position().y, 97);
  EXPECT_EQ(w.ClientSize().width, 800);
  EXPECT_EQ(w.ClientSize().height, 624);
  EXPECT_EQ(w.sceneTop(), kToolbarHeight);
  EXPECT_TRUE(w.toolbarVisible());
  EXPECT_EQ(w.displayBits(), 0);
  EXPECT_EQ(w.displayModeObjects(), 0);
}

TEST(ScreenMode, FullScreenTakesTheFirstDepthTheDisplayAccepts) {
  struct Case {
    std::set<int> refused;
    int bits;  // 0: none accepted, the window stays
  };
  for (const Case& c :
       {Case{{}, 24}, Case{{24}, 32}, Case{{24, 32}, 16}, Case{{32}, 24}, Case{{24, 32, 16}, 0}}) {
    SCOPED_TRACE(c.bits);
    HeadlessWindow w = PlacedWindow();
    for (int bits : c.refused) w.RefuseDisplayDepth(bits);
    ScreenModeState state;
    EnterScreenMode(w, state, kFullScreenMode);
    if (c.bits == 0) {
      EXPECT_EQ(state.fullScreen, 0);
      ExpectPlacedWindow(w);
      continue;
    }
    EXPECT_EQ(state.fullScreen, 1);
    EXPECT_EQ(w.displayBits(), c.bits);
    EXPECT_FALSE(w.bordered());
    EXPECT_EQ(w.Position().x, 0);
    EXPECT_EQ(w.Position().y, 0);
    EXPECT_EQ(w.sceneTop(), 0);
    EXPECT_FALSE(w.toolbarVisible());
    EXPECT_EQ(w.displayModeObjects(), 1);
    // Leaving puts back exactly what was saved.
    LeaveScreenMode(w, state);
    EXPECT_EQ(state.fullScreen, 0);
    ExpectPlacedWindow(w);
  }
}

TEST(ScreenMode, ARefusedObjectOrExclusiveModeLeavesTheWindowAsItWas) {
  for (bool refuseObject : {true, false}) {
    SCOPED_TRACE(refuseObject);
    HeadlessWindow w = PlacedWindow();
    refuseObject ? w.RefuseDisplayModeCreation(true) : w.RefuseExclusiveFullScreen(true);
    ScreenModeState state;
    EnterScreenMode(w, state, kFullScreenMode);
    EXPECT_EQ(state.fullScreen, 0);
    EXPECT_EQ(w.modeRequests(), 0);
    ExpectPlacedWindow(w);
  }
}

TEST(ScreenMode, TheCornerModeIsBorderlessAtTheCornerWithTheDisplayUnchanged) {
  HeadlessWindow w = PlacedWindow();
  ScreenModeState state;
  EnterScreenMode(w, state, kCornerMode);
  EXPECT_EQ(state.fullScreen, 0);
  EXPECT_FALSE(w.bordered());
  EXPECT_EQ(w.Position().x, 0);
  EXPECT_EQ(w.Position().y, 0);
  EXPECT_EQ(w.sceneTop(), 0);
  EXPECT_FALSE(w.toolbarVisible());
  EXPECT_EQ(w.displayModeObjects(), 0);
  EXPECT_EQ(w.modeRequests(), 0);
  // The flag stays 0, so leaving changes nothing.
  LeaveScreenMode(w, state);
  EXPECT_FALSE(w.bordered());
  EXPECT_EQ(w.Position().x, 0);
  // Entered again and then switched to full screen, leaving still finds the window's own
  // place, not the corner.
  EnterScreenMode(w, state, kCornerMode);
  EnterScreenMode(w, state, kFullScreenMode);
  EXPECT_EQ(state.fullScreen, 1);
  LeaveScreenMode(w, state);
  ExpectPlacedWindow(w);
}

TEST(ScreenMode, TheWindowModeAndASecondEnterChangeNothing) {
  HeadlessWindow w = PlacedWindow();
  ScreenModeState state;
  EnterScreenMode(w, state, kWindowMode);
  ExpectPlacedWindow(w);
  LeaveScreenMode(w, state);
  ExpectPlacedWindow(w);
  EnterScreenMode(w, state, kFullScreenMode);
  w.Move(5, 7);  // a shake step in full screen
  EnterScreenMode(w, state, kFullScreenMode);
  EXPECT_EQ(w.displayModeObjects(), 1);
  EXPECT_EQ(w.Position().x, 5);
}

TEST(ScreenMode, TheStripShowsOnlyWhileThePointerIsInTheTopLeftArea) {
  struct Case {
    int x, y;
    bool shown;
  };
  HeadlessWindow w = PlacedWindow();
  ScreenModeState state;
  // In a window the strip always shows.
  ShowStripNearPointer(w, state, 700, 500);
  EXPECT_TRUE(w.toolbarVisible());
  EnterScreenMode(w, state, kFullScreenMode);
  for (Case c : {Case{0, 0, true}, Case{399, 29, true}, Case{400, 29, false}, Case{399, 30, false},
                 Case{700, 500, false}, Case{10, 10, true}}) {
    ShowStripNearPointer(w, state, c.x, c.y);
    EXPECT_EQ(w.toolbarVisible(), c.shown) << c.x << "," << c.y;
  }
  LeaveScreenMode(w, state);
  EXPECT_TRUE(w.toolbarVisible());
}

class ScreenModeEngine : public EngineFixture {
 protected:
  // The game started once, "SMode" stored, and started again on those settings.
  void StartGame() {
    Start({{"_config", "MAKER_REG:Software\\qengine\\ModeTest\nGAME_ID:MODES\nEND\n"},
           {"main", "あ▼\n"}});
  }
  void StartWith(int smode) {
    StartGame();
    ASSERT_TRUE(WritePlayerInteger(settings_, engine().config, "SMode", smode));
    Boot();
  }
  int StoredSMode() {
    return settings_.Open(engine().config.MAKER_REG)
        ->ReadInteger(engine().config.GAME_ID, "SMode", -1);
  }
};

TEST_F(ScreenModeEngine, TheFirstIdleTickEntersTheChosenModeAndClosingLeavesIt) {
  StartWith(kFullScreenMode);
  EXPECT_EQ(engine().screenMode.fullScreen, 0);  // not before the first tick
  Run(1);
  EXPECT_EQ(engine().screenMode.fullScreen, 1);
  EXPECT_FALSE(window_.bordered());
  EXPECT_EQ(window_.displayBits(), 24);
  engine().FormDestroy();
  EXPECT_EQ(engine().screenMode.fullScreen, 0);
  EXPECT_TRUE(window_.bordered());
  EXPECT_EQ(window_.displayModeObjects(), 0);
}

TEST_F(ScreenModeEngine, ANarrowDesktopStartsBorderlessAtTheCorner) {
  window_.SetScreenSize({600, 800});
  StartWith(kWindowMode);
  Run(1);
  EXPECT_EQ(engine().settings.SMode, kCornerMode);
  EXPECT_EQ(engine().screenMode.fullScreen, 0);
  EXPECT_FALSE(window_.bordered());
  EXPECT_EQ(window_.Position().x, 0);
  EXPECT_EQ(window_.Position().y, 0);
  // The stored value stays the player's.
  EXPECT_EQ(StoredSMode(), kWindowMode);
}

TEST_F(ScreenModeEngine, AChangedModeSwitchesAfterTheSettingsAndIsWrittenBack) {
  StartWith(kWindowMode);
  Run(1);
  const Point home = window_.Position();
  struct Step {
    int smode;
    int fullScreen;
    bool bordered;
    int pauseMs;  // 100 ms after entering, 100 ms before leaving
  };
  // From the corner mode the window comes back only at the next start (the flag stays 0).
  for (Step s : {Step{kFullScreenMode, 1, false, 100}, Step{kWindowMode, 0, true, 100},
                 Step{kCornerMode, 0, false, 100}, Step{kWindowMode, 0, false, 0},
                 Step{kFullScreenMode, 1, false, 100}, Step{kCornerMode, 0, false, 200},
                 Step{kWindowMode, 0, false, 0}}) {
    SCOPED_TRACE(s.smode);
    ASSERT_TRUE(WritePlayerInteger(settings_, engine().config, "SMode", s.smode));
    const int64_t before = clock_.NowMs();
    engine().ApplySettings();
    EXPECT_EQ(engine().screenMode.fullScreen, s.fullScreen);
    EXPECT_EQ(window_.bordered(), s.bordered);
    EXPECT_EQ(engine().run.modalActive, 0);
    EXPECT_EQ(StoredSMode(), s.smode);
    EXPECT_EQ(clock_.NowMs() - before, s.pauseMs);
  }
  // Back in the window's own layout at its own place.
  ASSERT_TRUE(WritePlayerInteger(settings_, engine().config, "SMode", kFullScreenMode));
  engine().ApplySettings();
  ASSERT_TRUE(WritePlayerInteger(settings_, engine().config, "SMode", kWindowMode));
  engine().ApplySettings();
  EXPECT_TRUE(window_.bordered());
  EXPECT_EQ(window_.Position().x, home.x);
  EXPECT_EQ(window_.Position().y, home.y);
}

TEST_F(ScreenModeEngine, TheSharpScalingSettingReachesTheWindow) {
  StartGame();
  EXPECT_FALSE(window_.sharpScaling());
  ASSERT_TRUE(WritePlayerInteger(settings_, engine().config, "SharpScale", 1));
  engine().ApplySettings();
  EXPECT_TRUE(window_.sharpScaling());
  Boot();
  EXPECT_TRUE(window_.sharpScaling());
}

}  // namespace
}  // namespace qe::testing
