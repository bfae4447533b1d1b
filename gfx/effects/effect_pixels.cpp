/*
 * Whole-frame passes over 24-bit pixels, and the arithmetic that turns a step or amplitude into an
 * offset, path or position. The functions keep no state and do not call each other. Callers hold
 * the step counter, and the shake's random number is passed in, so equal arguments give equal
 * results.
 */
#include "gfx/effects/effect_pixels.h"

#include <algorithm>

namespace qe {

void NegativeFrame(const Bitmap& from, Bitmap& to) {
  if (to.width() != from.width() || to.height() != from.height()) {
    if (!to.Resize(from.width(), from.height())) return;
  }
  const int bytes = from.width() * 3;
  for (int y = 0; y < from.height(); ++y) {
    const uint8_t* in = from.Row(y);
    uint8_t* out = to.Row(y);
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(255 - in[i]);
  }
}

void SepiaFrame(Bitmap& frame) {
  for (int y = 0; y < frame.height(); ++y) {
    uint8_t* p = frame.Row(y);
    for (int x = 0; x < frame.width(); ++x, p += 3) {
      const int g = (p[0] + p[1] + p[2]) / 3;
      // Grey 200 gives blue 50, green 150 and red 200.
      p[0] = static_cast<uint8_t>(g >> 2);
      p[1] = static_cast<uint8_t>((3 * g) >> 2);
      p[2] = static_cast<uint8_t>(g);
    }
  }
}

void DarkenOutsideBand(Bitmap& frame, int32_t n, int32_t r, int32_t f) {
  // A factor of 16 leaves the rows as they are and a negative one blackens them; 24 turns 100 into
  // 150 and 200 into 255.
  const int64_t factor = std::clamp<int64_t>(f, 0, 1 << 20);
  const int bytes = frame.width() * 3;
  for (int y = 0; y < frame.height(); ++y) {
    if (y >= n && y < r) continue;
    uint8_t* row = frame.Row(y);
    for (int i = 0; i < bytes; ++i) {
      row[i] = static_cast<uint8_t>(std::min<int64_t>(255, factor * row[i] / 16));
    }
  }
}

Point ShakeOffset(int32_t type, int32_t a, int random) {
  // As the amplitude falls by one, the sign holds for two values: 7 and 6 give +7 and +6, 5 and 4
  // give -5 and -4.
  const int32_t signed_a = (a & 2) != 0 ? a : -a;
  switch (type) {
    case 0:
      return {0, signed_a};
    case 1:
      return {signed_a, 0};
    case 2: {
      static constexpr Point kDirections[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                               {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
      const Point d = kDirections[random & 7];
      return {d.x * a, d.y * a};
    }
    default:
      return {0, 0};
  }
}

ScrollPath ScrollPathFor(int32_t direction, int width, int height) {
  ScrollPath path;
  const int down = std::max(0, height - kSceneHeight);
  const int across = std::max(0, width - kSceneWidth);
  switch (direction) {
    case 0:
      // The upward pan starts at the picture's bottom: with 900 rows the view goes from y = 300 to
      // 0.
      path = {{0, down}, {0, -1}, down};
      break;
    case 1:
      path = {{0, 0}, {1, 0}, across};
      break;
    case 2:
      path = {{0, 0}, {0, 1}, down};
      break;
    case 3:
      path = {{across, 0}, {-1, 0}, across};
      break;
    default:
      break;
  }
  return path;
}

int32_t MovePosition(int32_t start, int32_t target, int32_t t, int32_t steps) {
  if (steps <= 0) return start;
  if (t >= steps) return target;
  // Multiplying before dividing keeps the fraction, and 64 bits hold the product: 100 to 200 in 3
  // steps gives 133, then 166.
  const int64_t at = int64_t{start} + (int64_t{target} - start) * t / steps;
  return static_cast<int32_t>(at);
}

}  // namespace qe
