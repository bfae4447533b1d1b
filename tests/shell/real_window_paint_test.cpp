// The Qt window asks the engine to repaint (PBPaint) when the window system uncovers the view,
// once however many paints it asks for in a row, and never for the engine's own presents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <memory>

#include "platform/qt/qt_window.h"
#include "tests/shell/test_display.h"
#include "tests/support/recording_engine.h"

namespace qe::testing {
namespace {

class PaintCounter : public RecordingEngine {
 public:
  void PBPaint() override { ++paints; }
  int paints = 0;
};

class RealWindowPaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = StartTestApplication("real_window_paint_test"); }
  static void TearDownTestSuite() {
    app_.reset();
    StopTestDisplay();
  }

  PaintCounter engine_;
  QtWindow window_;

 private:
  static inline std::unique_ptr<QApplication> app_;
};

TEST_F(RealWindowPaint, AnUncoveredViewRepaintsThroughTheEngineOnceAndPresentsDoNot) {
  window_.toEngine = [this](const std::function<void(EngineEvents&)>& call) { call(engine_); };
  window_.closeQuery = [] { return true; };
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QTest::qWait(50);
  engine_.paints = 0;
  for (int i = 0; i < 5; ++i) {
    window_.Present();
    window_.PresentRect(10, 10, 50, 50);
  }
  QTest::qWait(50);
  EXPECT_EQ(engine_.paints, 0);
  // Three paints asked for before the engine's turn: one PBPaint.
  for (int i = 0; i < 3; ++i) window_.sceneView()->repaint();
  EXPECT_EQ(engine_.paints, 0);  // queued, not from inside the paint
  QTest::qWait(50);
  EXPECT_EQ(engine_.paints, 1);
  // Hidden and shown again: the view is uncovered.
  window_.hide();
  QTest::qWait(50);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  EXPECT_TRUE(QTest::qWaitFor([&] { return engine_.paints >= 2; }, 5000));
}

TEST_F(RealWindowPaint, ThePictureIsPaintedInTheWindowBuffersFormatAndStaysOpaque) {
  window_.toEngine = [this](const std::function<void(EngineEvents&)>& call) { call(engine_); };
  window_.closeQuery = [] { return true; };
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  std::fill_n(window_.Surface(), kSceneStride * kSceneHeight, uint8_t{77});
  window_.Present();
  const QPaintDevice* device = window_.backingStore()->paintDevice();
  ASSERT_EQ(device->devType(), QInternal::Image);
  // The picture's bytes (alpha 255) are premultiplied ARGB as they stand: a buffer of that
  // format gets them labelled so, any other the plain 32-bit picture.
  const QImage::Format buffer = static_cast<const QImage*>(device)->format();
  const QImage& shown = window_.shownPicture();
  EXPECT_EQ(shown.format(), buffer == QImage::Format_ARGB32_Premultiplied
                                ? QImage::Format_ARGB32_Premultiplied
                                : QImage::Format_RGB32);
  for (const QPoint at : {QPoint(0, 0), QPoint(400, 300), QPoint(799, 599)}) {
    EXPECT_EQ(shown.pixel(at), qRgb(77, 77, 77)) << at.x() << "," << at.y();
  }
}

}  // namespace
}  // namespace qe::testing
