// The CG viewer in the Qt host's window on a real X display (Xvfb, or Qt's offscreen platform):
// the window system's pointer and clicks reach mode 6's handlers, a thumbnail of the scene list
// replays its scene, the scene's "vend" comes back to the list and EXIT goes on with the story.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

class RealWindowViewer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHostTestApplication("real_window_viewer_test"); }
  static void TearDownTestSuite() { StopHostTestApplication(); }

  // Runs the engine on `game` in its window and gives the steps' input in turn, each within
  // ten seconds of the one before. Returns what went wrong, or an empty text.
  std::string Play(const std::string& game, const std::vector<Step>& steps) {
    host_ = std::make_unique<QtHost>(game);
    return PlaySteps(*host_, steps);
  }

  TForm1& engine() { return host_->engine(); }
  QtWindow& window() { return host_->window(); }
  void Move(int x, int y) {
    QTest::mouseMove(window().windowHandle(), window().sceneView()->mapTo(&window(), QPoint(x, y)));
  }
  void Click(int x, int y) {
    const QPoint at = window().sceneView()->mapTo(&window(), QPoint(x, y));
    QTest::mouseMove(window().windowHandle(), at);
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, at);
  }

  TempDir dir_;
  std::unique_ptr<QtHost> host_;
};

TEST_F(RealWindowViewer, TheWindowsPointerAndClicksWorkTheSceneList) {
  const std::string game =
      BuildGame(dir_, {{"_config", "FONT_NAME:IPAGothic\nFONT_SIZE:22\nTX_PITCH_X:11\nEND\n"},
                       {"view",
                        ":VIEW_2\n{\nTYPE:1\nSET:1\nTHM_SIZE:100,100\nEXIT:700,500,800,600\n"
                        "1:100,100\n}\n{\n1:3,scene_a,A\n}\n"},
                       {"scene_a", "あ▼\n@vend\n@end\n"},
                       {"main", "@call scene_a\n@viewer VIEW_2\n!V001=1\nい▼\n"}});
  const std::string failure = Play(
      game,
      {{"the text of the scene, called",
        [&] { return window().isVisible() && engine().run.waitKind != 0; },
        [&] { Click(400, 300); }},
       {"the scene list", [&] { return engine().run.idleMode == idle::kCgViewer; },
        [&] { Move(150, 150); }},
       {"the thumbnail under the pointer", [&] { return engine().viewer.hovered == 1; },
        [&] { Click(150, 150); }},
       {"the replayed scene's text",
        [&] { return engine().run.returnTarget == 1 && engine().run.waitKind != 0; },
        [&] { Click(400, 300); }},
       {"back in the list",
        [&] { return engine().run.idleMode == idle::kCgViewer && engine().run.returnTarget == 0; },
        [&] { Click(750, 550); }},
       {"the story after the viewer",
        [&] { return engine().run.idleMode == idle::kScript && engine().vars.V(1) == 1; }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_EQ(engine().scripts.currentName, "main");
  EXPECT_TRUE(engine().vars.flagsE.Test(3));
}

}  // namespace
}  // namespace qe::testing
