// The `movie` command on an engine with the headless host's video player: a clip made by
// ffmpeg plays for its real length on the virtual clock while the countdown of the timer runs,
// a click on the panel ends it only at countdown 1, and a file that is missing, outside the
// game folder or undecodable never stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/engine_fixture.h"
#include "tests/support/movie_clip.h"

namespace qe::testing {
namespace {

constexpr char kScript[] = "*movie clip.mp4\n!V001=1\nstop\n\\\n";

class MovieCommandTest : public EngineFixture {
 protected:
  void StartWithClip(int milliseconds) {
    Start(kScript);
    ASSERT_TRUE(MakeTestClip(game_ + "/clip.mp4", {milliseconds}));
    RunToMovie();
    ASSERT_EQ(engine().moviePanel.countdown, kMovieCountdownTicks);
    startMs_ = clock_.NowMs();
  }
  // Idle ticks until a movie has started (the first tick loads the script).
  void RunToMovie() {
    for (int i = 0; i < 5 && engine().moviePanel.countdown == 0; ++i) Run(1);
  }
  // One 55 ms timer tick and the idle ticks until the next.
  void Tick() {
    engine().Timer1Timer();
    Run(1);
    clock_.AdvanceTo(clock_.NowMs() + 35);
  }
  // Ticks until the movie is over; the timer ticks it took.
  int TicksToEnd() {
    int ticks = 0;
    while (engine().moviePanel.countdown != 0 && ticks < 1000) {
      Tick();
      ++ticks;
    }
    return ticks;
  }
  void ExpectOver() {
    const TForm1& e = engine();
    EXPECT_EQ(e.moviePanel.countdown, 0);
    EXPECT_EQ(e.run.modalActive, 0);
    EXPECT_EQ(e.run.menuLock, 0);
    EXPECT_FALSE(player().panelShown());
    EXPECT_FALSE(player().open());
  }
  HeadlessMoviePlayer& player() { return rig_.moviePlayer(); }
  int64_t startMs_ = 0;
};

TEST_F(MovieCommandTest, AClipPlaysItsWholeLengthThenTheScriptGoesOnAfterTheLine) {
  StartWithClip(1500);
  TForm1& e = engine();
  EXPECT_EQ(e.run.modalActive, 1);
  EXPECT_EQ(e.run.menuLock, 1);
  EXPECT_TRUE(player().panelShown());
  EXPECT_NEAR(player().durationMs(), 1500, 50);
  Run(5);
  EXPECT_EQ(e.vars.V(1), 0);  // the script waits while the movie plays

  TicksToEnd();
  const int64_t ended = clock_.NowMs();
  EXPECT_GE(ended, startMs_ + player().durationMs());
  EXPECT_LE(ended, startMs_ + player().durationMs() + 2 * 55 + 50);
  ExpectOver();
  Run(1);
  EXPECT_EQ(e.vars.V(1), 1);
  EXPECT_TRUE(e.errorLog.errors.empty());
  EXPECT_EQ(player().started(), 1);
}

TEST_F(MovieCommandTest, AMovieShorterThanTheCountdownStillLastsItsTwentyTicks) {
  StartWithClip(200);
  for (int tick = 1; tick < kMovieCountdownTicks; ++tick) {
    Tick();
    EXPECT_EQ(engine().moviePanel.countdown, kMovieCountdownTicks - tick);
  }
  EXPECT_FALSE(player().Playing());
  EXPECT_TRUE(player().panelShown());
  Tick();
  ExpectOver();
}

TEST_F(MovieCommandTest, AClickOnThePanelEndsTheMovieOnlyAtCountdownOne) {
  StartWithClip(5000);
  for (int tick = 1; tick < kMovieCountdownTicks; ++tick) {
    engine().MoviePanelClick();
    EXPECT_NE(engine().moviePanel.countdown, 0) << "tick " << tick;
    Tick();
  }
  ASSERT_EQ(engine().moviePanel.countdown, 1);
  Tick();
  ASSERT_TRUE(player().Playing());
  EXPECT_EQ(engine().moviePanel.countdown, 1);  // held at 1 while it plays
  engine().MoviePanelClick();
  ExpectOver();
  EXPECT_LT(clock_.NowMs(), startMs_ + 5000);
  Run(1);
  EXPECT_EQ(engine().vars.V(1), 1);
}

TEST_F(MovieCommandTest, FilesThatCannotPlayLeaveTheGameGoingOn) {
  struct Case {
    const char* name;
    const char* line;
    bool told;  // a developer error line
  };
  const Case cases[] = {
      {"missing", "*movie none.mp4\n", false},
      {"no name", "*movie \n", false},
      {"out of the folder", "*movie ../clip.mp4\n", true},
      {"absolute", "*movie /etc/hostname\n", true},
      {"not a movie", "*movie words.mp4\n", true},
      {"undecodable pictures", "*movie odd.avi\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(std::string(c.line) + "!V001=1\nstop\n\\\n");
    TempDir::WriteTo(game_ + "/words.mp4", "no movie here\n");
    ASSERT_TRUE(MakeClipOfUnknownFormat(game_ + "/odd.avi"));
    ASSERT_TRUE(MakeTestClip(game_ + "/../clip.mp4", {300}));
    const int started = player().started();
    Run(3);
    TForm1& e = engine();
    EXPECT_EQ(e.vars.V(1), 1);
    EXPECT_EQ(e.run.modalActive, 0);
    EXPECT_EQ(e.moviePanel.countdown, 0);
    EXPECT_EQ(player().started(), started);
    ASSERT_EQ(e.errorLog.errors.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_NE(e.errorLog.errors[0].find("movie "), std::string::npos) << e.errorLog.errors[0];
      EXPECT_NE(e.errorLog.errors[0].find("line 1"), std::string::npos) << e.errorLog.errors[0];
    }
  }
}

TEST_F(MovieCommandTest, ABackslashInTheNameSeparatesFolders) {
  Start("*movie movies\\clip.mp4\n!V001=1\nstop\n\\\n");
  std::filesystem::create_directories(game_ + "/movies");
  ASSERT_TRUE(MakeTestClip(game_ + "/movies/clip.mp4", {300}));
  RunToMovie();
  EXPECT_EQ(engine().moviePanel.countdown, kMovieCountdownTicks);
  EXPECT_EQ(engine().moviePanel.file, "movies\\clip.mp4");
}

TEST_F(MovieCommandTest, FullScreenIsLeftAroundTheEndAndEnteredAgain) {
  StartWithClip(300);
  engine().settings.SMode = 1;
  engine().EnterFullScreen();
  ASSERT_EQ(engine().screenMode.fullScreen, 1);
  const int requests = window_.modeRequests();
  TicksToEnd();
  ExpectOver();
  EXPECT_EQ(engine().screenMode.fullScreen, 1);
  EXPECT_GT(window_.modeRequests(), requests);  // the 800x600 mode was asked for again
  EXPECT_EQ(window_.displayModeObjects(), 1);
  EXPECT_FALSE(window_.bordered());
}

}  // namespace
}  // namespace qe::testing
