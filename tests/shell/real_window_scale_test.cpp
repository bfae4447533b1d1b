// The Qt window on a high-DPI screen (Qt's scale factor 1.5 and 2 on Xvfb, or the offscreen
// platform): the view's picture has one pixel per device pixel, a click reaches the engine as
// the scene pixel under the pointer, and sharp scaling at a whole factor repeats every scene
// pixel exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_window.h"
#include "tests/shell/test_display.h"
#include "tests/support/recording_engine.h"

namespace qe::testing {
namespace {

// Every scene pixel's colour tells its place.
void PaintCoordinates(QtWindow& window) {
  uint8_t* s = window.Surface();
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      uint8_t* p = s + y * kSceneStride + x * 3;
      p[0] = static_cast<uint8_t>(x & 255);
      p[1] = static_cast<uint8_t>(y & 255);
      p[2] = static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4));
    }
  }
}

class ScaledWindow : public ::testing::Test {
 protected:
  static void StartAt(const char* factor) {
    setenv("QT_SCALE_FACTOR", factor, 1);
    app_ = StartTestApplication("real_window_scale_test");
  }
  static void TearDownTestSuite() {
    app_.reset();
    StopTestDisplay();
    unsetenv("QT_SCALE_FACTOR");
  }

  void SetUp() override {
    window_ = std::make_unique<QtWindow>();
    window_->toEngine = [this](const std::function<void(EngineEvents&)>& call) { call(engine_); };
    window_->closeQuery = [] { return true; };
    window_->move(0, 0);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    PaintCoordinates(*window_);
    window_->Present();
  }
  void TearDown() override { window_.reset(); }

  // Clicks at each scene point (in the view's logical pixels, which are scene pixels in a
  // window) and returns the points the engine got.
  std::vector<std::string> ClickAll(const std::vector<QPoint>& points) {
    engine_.calls.clear();
    for (QPoint p : points) {
      const QPoint at = window_->sceneView()->mapTo(window_.get(), p);
      QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
    }
    QTest::qWait(20);
    return engine_.Only("down");
  }
  static std::vector<std::string> Downs(const std::vector<QPoint>& points) {
    std::vector<std::string> out;
    for (QPoint p : points) {
      out.push_back("down " + std::to_string(int(MouseButton::kLeft)) + " " +
                    std::to_string(p.x()) + " " + std::to_string(p.y()));
    }
    return out;
  }

  const std::vector<QPoint> points_{{0, 0},     {1, 1},     {2, 3},   {399, 300},
                                    {799, 599}, {123, 457}, {798, 1}, {640, 598}};
  RecordingEngine engine_;
  std::unique_ptr<QtWindow> window_;

 private:
  static inline std::unique_ptr<QApplication> app_;
};

class WindowAtOneAndAHalf : public ScaledWindow {
 protected:
  static void SetUpTestSuite() { StartAt("1.5"); }
};

class WindowAtTwo : public ScaledWindow {
 protected:
  static void SetUpTestSuite() { StartAt("2"); }
};

TEST_F(WindowAtOneAndAHalf, ThePictureHasDevicePixelsAndClicksLandOnTheirScenePixels) {
  EXPECT_EQ(window_->shownPicture().width(), 1200);
  EXPECT_EQ(window_->shownPicture().height(), 900);
  EXPECT_EQ(ClickAll(points_), Downs(points_));
}

TEST_F(WindowAtTwo, SharpScalingRepeatsEveryScenePixelAndClicksLandOnThem) {
  window_->SetSharpScaling(true);
  window_->Present();
  const QImage& shown = window_->shownPicture();
  ASSERT_EQ(shown.width(), 1600);
  ASSERT_EQ(shown.height(), 1200);
  int wrong = 0;
  for (int y = 0; y < 1200; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    for (int x = 0; x < 1600; ++x) {
      const int sx = x / 2, sy = y / 2;
      const QRgb want = qRgb((sx >> 8) | ((sy >> 8) << 4), sy & 255, sx & 255);
      wrong += (row[x] & 0xffffff) != (want & 0xffffff);
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(ClickAll(points_), Downs(points_));
  // Filtered again: the same clicks, the same points.
  window_->SetSharpScaling(false);
  window_->Present();
  EXPECT_EQ(ClickAll(points_), Downs(points_));
}

}  // namespace
}  // namespace qe::testing
