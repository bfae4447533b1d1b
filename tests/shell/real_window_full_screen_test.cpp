// Full screen in the Qt host on a 1920x1080 X display (Xvfb): the screen shows the display
// frame scaled to 1440x1080 between black bars, a click on a plate in the scaled picture takes
// that plate, and leaving full screen puts the window back exactly where and as big as it was.
// The test runs inside the host's own event loop; a timer gives each step once it is ready.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture_scaler.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"
#include "tests/shell/real_window_harness.h"
#include "tests/shell/test_display.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

class RealWindowFullScreen : public ::testing::Test {
 protected:
  static constexpr int kPlateWidth = 300;
  static constexpr int kPlateHeight = 80;

  static void SetUpTestSuite() {
    StartHostTestApplication("real_window_full_screen_test", "1920x1080x24");
  }
  static void TearDownTestSuite() { StopHostTestApplication(); }

  // A choice of two plates of different colours, then a page of text.
  std::string Game() {
    WriteChoicePlates(dir_, kPlateWidth, kPlateHeight);
    return BuildGame(dir_, {{"_config", "SELECT_Y_POS:300\nSELECT_Y_PITCH:60\nEND\n"},
                            {"main", "!S028=1\n*select\n{one\n!V001=1\n{two\n!V001=2\n}\nあ▼\n"}});
  }

  // Runs the engine in its window and gives each step's input once it is ready (within ten
  // seconds of the one before). Returns what went wrong, or an empty text.
  std::string Play(const std::string& game, const std::vector<Step>& steps) {
    host_ = std::make_unique<QtHost>(game);
    return PlaySteps(*host_, steps);
  }

  TForm1& engine() { return host_->engine(); }
  QtWindow& window() { return host_->window(); }

  // The player chose another screen mode and closed the settings.
  void ChooseMode(int smode) {
    engine().settings.SMode = smode;
    engine().ApplyScreenModeChange();
  }

  // Whether the screen shows the display frame scaled to the largest 4:3 size, centred on
  // black.
  bool ScreenShowsTheScaledFrame() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.width() != 1920 || shot.height() != 1080) return false;
    PictureScaler scaler;
    const PicturePlacement placement = PlacePicture(1920, 1080, false);
    scaler.Configure(placement, false);
    QImage want(1920, 1080, QImage::Format_RGB32);
    want.fill(Qt::black);
    scaler.Scale(engine().frames.display.data(), {0, 0, kSceneWidth, kSceneHeight}, want.bits(),
                 static_cast<int>(want.bytesPerLine()));
    // The plates are on it: the picture is not all black.
    if (want.pixel(240 + 1440 / 2, 1080 * 330 / 600) == qRgb(0, 0, 0)) return false;
    for (int y = 0; y < 1080; ++y) {
      if (std::memcmp(shot.constScanLine(y), want.constScanLine(y), 1920 * 4) != 0) return false;
    }
    return true;
  }

  // A click of the left button on scene point (x, y) as the full-screen view shows it.
  void ClickScene(int x, int y) {
    auto* view = qobject_cast<SceneView*>(window().sceneView());
    const QPointF origin = view->mapTo(&window(), QPoint(0, 0));
    const QRectF picture = view->PictureRect();
    const QPointF at = origin + picture.topLeft() +
                       QPointF((x + 0.5) * picture.width() / kSceneWidth,
                               (y + 0.5) * picture.height() / kSceneHeight);
    QTest::mouseMove(window().windowHandle(), at.toPoint());
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, at.toPoint());
  }

  TempDir dir_;
  std::unique_ptr<QtHost> host_;
};

TEST_F(RealWindowFullScreen, TheLetterboxedPictureTakesClicksAndLeavingRestoresTheWindow) {
  if (!TestDisplayIsXvfb()) GTEST_SKIP() << "no Xvfb: full screen needs a real X display";
  const std::string game = Game();
  QRect before;
  const std::string failure = Play(
      game,
      {{"the two plates in a window",
        [&] {
          return window().isVisible() && engine().run.choiceMode == 1 &&
                 engine().choice.entries.size() == 2 && engine().run.clickGuardTicks == 0;
        },
        [&] {
          before = window().geometry();
          ChooseMode(1);
        }},
       {"the letterboxed picture on the screen",
        [&] {
          return engine().screenMode.fullScreen == 1 &&
                 window().geometry() == QRect(0, 0, 1920, 1080) && ScreenShowsTheScaledFrame();
        },
        [&] {
          const ChoiceRect r = engine().choice.entries[1].rect;
          ClickScene((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }},
       {"the second plate taken", [&] { return engine().vars.V(1) == 2; }, [&] { ChooseMode(0); }},
       {"the window back as it was",
        [&] {
          return engine().screenMode.fullScreen == 0 && !window().isFullScreen() &&
                 window().geometry() == before;
        },
        [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_EQ(engine().vars.V(1), 2);
  EXPECT_EQ(window().geometry(), before);
  EXPECT_FALSE(window().windowFlags().testFlag(Qt::FramelessWindowHint));
}

}  // namespace
}  // namespace qe::testing
