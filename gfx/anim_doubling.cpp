/*
 * Doubles a picture in two passes, first widening each source row into an even output row, then
 * averaging those rows into the odd ones between.
 */
#include "gfx/anim_doubling.h"

#include <cstring>

namespace qe {

namespace {

// Halving before adding keeps the sum within a byte but drops both low bits: 5 and 7 give 5, 255
// and 255 give 254.
inline uint8_t Avg(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>((a >> 1) + (b >> 1));
}

void DoubleRow(const uint8_t* s, int w, uint8_t* o) {
  // The general path would read pixel 2w - 3 = -1 here.
  if (w == 1) {
    std::memcpy(o, s, 3);
    std::memcpy(o + 3, s, 3);
    return;
  }
  for (int j = 0; j + 1 < w; ++j) {
    const uint8_t* a = s + 3 * j;
    uint8_t* d = o + 6 * j;
    d[0] = a[0];
    d[1] = a[1];
    d[2] = a[2];
    d[3] = Avg(a[0], a[3]);
    d[4] = Avg(a[1], a[4]);
    d[5] = Avg(a[2], a[5]);
  }
  // For w = 4 the loop fills pixels 0 to 5, and 6 and 7 repeat pixel 5.
  const uint8_t* last = o + 3 * (2 * w - 3);
  std::memcpy(o + 3 * (2 * w - 2), last, 3);
  std::memcpy(o + 3 * (2 * w - 1), last, 3);
}

}  // namespace

void DoubleFrame(const Bitmap& src, Bitmap& out) {
  if (src.empty()) {
    out.Clear();
    return;
  }
  const int w = src.width();
  const int h = src.height();
  if (out.width() != 2 * w || out.height() != 2 * h) {
    if (!out.Resize(2 * int64_t{w}, 2 * int64_t{h})) {
      out.Clear();
      return;
    }
  }
  const size_t bytes = static_cast<size_t>(2 * w) * 3;
  for (int r = 0; r < h; ++r) DoubleRow(src.Row(r), w, out.Row(2 * r));
  for (int r = 0; r + 1 < h; ++r) {
    const uint8_t* a = out.Row(2 * r);
    const uint8_t* b = out.Row(2 * r + 2);
    uint8_t* d = out.Row(2 * r + 1);
    for (size_t k = 0; k < bytes; ++k) d[k] = Avg(a[k], b[k]);
  }
  if (h == 1) {
    std::memcpy(out.Row(1), out.Row(0), bytes);
    return;
  }
  // Has to follow the averaging, which still needs the last source row in row 2h - 2. For h = 4,
  // rows 6 and 7 then take rows 4 and 5.
  std::memcpy(out.Row(2 * h - 2), out.Row(2 * h - 4), bytes);
  std::memcpy(out.Row(2 * h - 1), out.Row(2 * h - 3), bytes);
}

}  // namespace qe
