// Presenting a whole frame in full screen on a 1920x1080 screen: the 800x600 picture scaled
// (filtered) into the 1440x1080 letterbox of the view's picture, then painted into a window
// buffer of the screen's size as the view's paint does (clipped to the redrawn rectangle, the
// letterbox: the bars are not painted again), beside a plain memcpy of 1920x1080x4
// bytes. The scaling alone is printed on the loops the processor runs and on the scalar
// reference loops; sharp scaling at 2x on 2560x1440 is timed too.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "platform/picture_scaler.h"

namespace {

using qe::bench::BestMicroseconds;

// Many rounds: the best of them is seldom one that other work on the machine disturbed.
constexpr int kRounds = 300;
constexpr double kGoal = 3;

// How the picture is painted into the window buffer.
struct Paint {
  QImage::Format window = QImage::Format_RGB32;
  QImage::Format picture = QImage::Format_RGB32;
  QPainter::CompositionMode mode = QPainter::CompositionMode_Source;
};

// One present: the frame scaled into the view's picture, the picture painted into the window.
double PresentUs(const std::vector<uint8_t>& frame, int width, int height, bool sharp,
                 int* checksum, const Paint& paint = {}, int rounds = kRounds) {
  qe::PictureScaler scaler;
  scaler.Configure(qe::PlacePicture(width, height, sharp), sharp);
  QImage shown(width, height, QImage::Format_RGB32);
  shown.fill(Qt::black);
  shown.reinterpretAsFormat(paint.picture);
  QImage window(width, height, paint.window);
  return BestMicroseconds(rounds, [&] {
    const qe::PixelRect at = scaler.Scale(frame.data(), {0, 0, qe::kSceneWidth, qe::kSceneHeight},
                                          shown.bits(), static_cast<int>(shown.bytesPerLine()));
    // The view repaints the rectangle the scaler redrew (Qt clips its paint to it); the bars
    // were painted when the view was placed and stay as they are.
    QPainter painter(&window);
    painter.setCompositionMode(paint.mode);
    painter.setClipRect(at.x, at.y, at.width, at.height);
    painter.drawImage(0, 0, shown);
    painter.end();
    *checksum += window.constBits()[(height / 2) * window.bytesPerLine() + width * 2];
  });
}

}  // namespace

int main() {
  std::vector<uint8_t> frame(static_cast<size_t>(qe::kSceneStride) * qe::kSceneHeight);
  std::mt19937 random(1);
  for (uint8_t& b : frame) b = static_cast<uint8_t>(random());
  int checksum = 0;
  const size_t bytes = size_t{1920} * 1080 * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  const double copyUs = BestMicroseconds(kRounds, [&] {
    std::memcpy(to.data(), from.data(), bytes);
    checksum += to[bytes / 2];
  });
  const double filteredUs = PresentUs(frame, 1920, 1080, false, &checksum);
  // The scaling alone, on the loops this processor runs and on the scalar ones.
  auto scaleOnlyUs = [&](qe::ScalerPath path) {
    qe::PictureScaler scaler;
    scaler.UsePath(path);
    scaler.Configure(qe::PlacePicture(1920, 1080, false), false);
    QImage shown(1920, 1080, QImage::Format_RGB32);
    shown.fill(Qt::black);
    const double us = BestMicroseconds(kRounds, [&] {
      scaler.Scale(frame.data(), {0, 0, qe::kSceneWidth, qe::kSceneHeight}, shown.bits(),
                   static_cast<int>(shown.bytesPerLine()));
    });
    checksum += shown.constBits()[1000];
    return us;
  };
  const qe::ScalerPath path = qe::BestScalerPath();
  const double scaleUs = scaleOnlyUs(path);
  const double scalarScaleUs = scaleOnlyUs(qe::ScalerPath::kScalar);
  const double sharpUs = PresentUs(frame, 2560, 1440, true, &checksum);
  // As the view paints (over what is there) into the X11 window buffer, which holds
  // premultiplied ARGB: the picture labelled as plain 32-bit pixels, and as premultiplied.
  constexpr int kFewRounds = 30;
  const Paint plainOnArgb{QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                          QPainter::CompositionMode_SourceOver};
  Paint labelledOnArgb = plainOnArgb;
  labelledOnArgb.picture = QImage::Format_ARGB32_Premultiplied;
  const double plainArgbUs =
      PresentUs(frame, 1920, 1080, false, &checksum, plainOnArgb, kFewRounds);
  const double labelledArgbUs =
      PresentUs(frame, 1920, 1080, false, &checksum, labelledOnArgb, kFewRounds);
  std::printf("reference: memcpy of 1920x1080x4 bytes            %10.1f us\n", copyUs);
  std::printf("ours: filtered present on 1920x1080               %10.1f us\n", filteredUs);
  std::printf("  of which scaling (%-6s loops)                 %10.1f us\n",
              qe::ScalerPathName(path), scaleUs);
  std::printf("  the scaling on the scalar loops                %10.1f us\n", scalarScaleUs);
  std::printf("ours: sharp 2x present on 2560x1440               %10.1f us\n", sharpUs);
  std::printf("into a premultiplied window buffer, picture plain %10.1f us\n", plainArgbUs);
  std::printf("  the picture labelled premultiplied (the view) %10.1f us\n", labelledArgbUs);
  std::printf("ratio filtered 1920x1080 / reference              %10.2f\n", filteredUs / copyUs);
  qe::bench::PrintGoal("the filtered 1920x1080 present at most 3x the memcpy",
                       filteredUs / copyUs <= kGoal);
  return checksum == -1;
}
