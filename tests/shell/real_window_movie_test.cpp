// The `movie` command in the Qt host's window on a real X display (Xvfb): libmpv draws a clip
// made by ffmpeg into the panel that stands over the scene view, the movie plays to its end
// and the script goes on after the line, a click on the panel ends a long movie early, the
// panel follows the view when the window goes full screen, and a damaged file is told and
// passed over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_movie_player.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/game_builder.h"
#include "tests/support/movie_clip.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

class RealWindowMovie : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHostTestApplication("real_window_movie_test"); }
  static void TearDownTestSuite() { StopHostTestApplication(); }

  std::string Game(const std::string& movie_line) {
    return BuildGame(dir_, {{"main", movie_line + "!V001=1\nstop\n\\\n"}});
  }

  // Runs the engine on `game` and gives the steps' input in turn, each within 15 seconds of
  // the one before. Returns what went wrong, or an empty text.
  std::string Play(const std::string& game, const std::vector<Step>& steps) {
    host_ = std::make_unique<QtHost>(game);
    return PlaySteps(*host_, steps,
                     {.eachTurn =
                          [this] {
                            if (panel() != nullptr && panel()->isVisible()) panelSeen_ = true;
                          },
                      .patience = std::chrono::seconds(15)});
  }

  TForm1& engine() { return host_->engine(); }
  QtWindow& window() { return host_->window(); }
  QtMoviePlayer* panel() { return window().findChild<QtMoviePlayer*>(); }
  bool MovieShown() {
    return engine().moviePanel.countdown != 0 && panel()->isVisible() &&
           !window().sceneView()->isVisible() &&
           panel()->geometry() == window().sceneView()->geometry();
  }
  bool Over() {
    return engine().moviePanel.countdown == 0 && engine().vars.V(1) == 1 &&
           engine().run.modalActive == 0;
  }

  TempDir dir_;
  std::unique_ptr<QtHost> host_;
  bool panelSeen_ = false;
};

TEST_F(RealWindowMovie, AClipPlaysToItsEndAndTheScriptGoesOn) {
  const std::string game = Game("*movie clip.mp4\n");
  ASSERT_TRUE(MakeTestClip(game + "/clip.mp4", {1500}));
  int drawn_while_shown = 0;
  const std::string failure =
      Play(game, {{"the movie in its panel", [&] { return MovieShown(); }, [] {}},
                  {"a picture of the movie drawn",
                   [&] { return MovieShown() && panel()->picturesDrawn() > 0; },
                   [&] { drawn_while_shown = panel()->picturesDrawn(); }},
                  {"the movie's end and the line after it", [&] { return Over(); }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_GT(drawn_while_shown, 0);
  EXPECT_FALSE(window().sceneView()->isHidden());
  EXPECT_TRUE(panel()->isHidden());
  EXPECT_FALSE(panel()->Playing());
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_TRUE(engine().errorLog.errors.empty());
}

TEST_F(RealWindowMovie, AClickOnThePanelEndsALongMovieEarly) {
  const std::string game = Game("*movie long.mp4\n");
  ASSERT_TRUE(MakeTestClip(game + "/long.mp4", {60000, false}));
  const std::string failure = Play(
      game,
      {{"the countdown at 1 while the movie plays",
        [&] { return MovieShown() && engine().moviePanel.countdown == 1 && panel()->Playing(); },
        [&] { QTest::mouseClick(panel(), Qt::LeftButton, {}, QPoint(400, 300)); }},
       {"the movie ended by the click", [&] { return Over(); }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_TRUE(panel()->isHidden());
  EXPECT_FALSE(window().sceneView()->isHidden());
}

TEST_F(RealWindowMovie, ThePanelFollowsTheSceneViewWhenTheWindowGoesFullScreen) {
  const std::string game = Game("*movie long.mp4\n");
  ASSERT_TRUE(MakeTestClip(game + "/long.mp4", {60000, false}));
  QRect windowed;
  const std::string failure = Play(
      game,
      {{"the movie playing in the window",
        [&] { return MovieShown() && engine().moviePanel.countdown == 1 && panel()->Playing(); },
        [&] {
          windowed = panel()->geometry();
          ASSERT_TRUE(window().CreateDisplayMode());
          ASSERT_TRUE(window().SetExclusiveFullScreen());
          ASSERT_TRUE(window().SetDisplayMode(kSceneWidth, kSceneHeight, 24));
        }},
       {"the panel over the full-screen view",
        [&] { return MovieShown() && panel()->geometry() != windowed; },
        [&] { QTest::mouseClick(panel(), Qt::LeftButton, {}, QPoint(400, 300)); }},
       {"the movie ended by the click", [&] { return Over(); }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_EQ(window().sceneView()->geometry(), window().rect());
  window().RestoreDisplayMode();
  window().ReleaseDisplayMode();
}

TEST_F(RealWindowMovie, ADamagedFileIsToldAndTheGameGoesOn) {
  const std::string game = Game("*movie bad.mp4\n");
  // The clip cut to its first eighth: the index at its end is gone.
  const std::string whole = (dir_.path() / "whole.mp4").string();
  ASSERT_TRUE(MakeTestClip(whole, {500}));
  const std::string bytes = ReadFile(whole);
  TempDir::WriteTo(game + "/bad.mp4", bytes.substr(0, bytes.size() / 8));
  const std::string failure =
      Play(game, {{"the line after the movie", [&] { return Over(); }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(panelSeen_);
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("movie bad.mp4"), std::string::npos);
}

}  // namespace
}  // namespace qe::testing
