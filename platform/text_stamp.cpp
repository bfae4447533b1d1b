/*
 * Blends a stamp's glyphs into rows of blue, green, red bytes, using each coverage byte as opacity
 * and clipping pixel by pixel to the target.
 */
#include <cstddef>
#include <cstdint>

#include "platform/glyph_rasteriser.h"

namespace qe {

void PaintTextStamp(PixelRows target, int x, int y, const TextStamp& stamp, TextRgb colour) {
  if (!target.pixels) return;
  for (const TextStamp::Glyph& glyph : stamp.glyphs) {
    // The pen counts 64ths of a pixel: x 10 and pen 100 give 740 / 64 = 11. The 64-bit sum keeps x
    // * 64 from overflowing.
    const int64_t left = (int64_t{x} * 64 + glyph.pen) / 64 + glyph.left;
    const int64_t top = int64_t{y} + glyph.top;
    for (int j = 0; j < glyph.height; ++j) {
      const int64_t ty = top + j;
      if (ty < 0 || ty >= target.height) continue;
      uint8_t* row = target.pixels + static_cast<size_t>(ty) * target.stride;
      const uint8_t* src = glyph.coverage.data() + static_cast<size_t>(j) * glyph.width;
      for (int k = 0; k < glyph.width; ++k) {
        const int64_t tx = left + k;
        if (tx < 0 || tx >= target.width || src[k] == 0) continue;
        uint8_t* p = row + tx * 3;
        const int a = src[k];
        // Adding 127 rounds to nearest: 200 under black at coverage 128 gives 25527 / 255 = 100,
        // not 99.
        p[0] = static_cast<uint8_t>((p[0] * (255 - a) + colour.b * a + 127) / 255);
        p[1] = static_cast<uint8_t>((p[1] * (255 - a) + colour.g * a + 127) / 255);
        p[2] = static_cast<uint8_t>((p[2] * (255 - a) + colour.r * a + 127) / 255);
      }
    }
  }
}

}  // namespace qe
