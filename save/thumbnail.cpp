/*
 * Shrinks a bitmap to a fixed-size picture by averaging: the output is cleared first, then a block
 * of scene pixels is summed per colour channel for each output pixel.
 */
#include "save/thumbnail.h"

#include <algorithm>

#include "save/save_layout.h"

namespace qe {

void MakeThumbnail(const Bitmap& scene, std::span<uint8_t> out) {
  std::fill(out.begin(), out.end(), 0);
  const int w = scene.width();
  const int h = scene.height();
  // With both sides at least the thumbnail's, a block holds one pixel or more, so n below is not
  // zero.
  if (w < kThumbnailWidth || h < kThumbnailHeight || out.size() < kThumbnailBytes) return;
  for (int ty = 0; ty < kThumbnailHeight; ++ty) {
    // Block edges by integer division, so every scene pixel falls in exactly one block.
    const int y0 = ty * h / kThumbnailHeight;
    const int y1 = (ty + 1) * h / kThumbnailHeight;
    for (int tx = 0; tx < kThumbnailWidth; ++tx) {
      const int x0 = tx * w / kThumbnailWidth;
      const int x1 = (tx + 1) * w / kThumbnailWidth;
      uint32_t sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const uint8_t* p = scene.Pixel(x0, y);
        for (int x = x0; x < x1; ++x, p += 3) {
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
        }
      }
      const uint32_t n = static_cast<uint32_t>((x1 - x0) * (y1 - y0));
      uint8_t* o = out.data() + (static_cast<size_t>(ty) * kThumbnailWidth + tx) * 3;
      // Adding n / 2 rounds to nearest: a sum of 63 with n = 25 gives 75 / 25 = 3 instead of 2.
      for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
}

}  // namespace qe
