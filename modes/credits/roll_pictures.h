// The pictures of the two scrolling rolls: the part of a tall text picture that the window
// shows at a scroll offset, with black wherever the part reaches past the picture, and the
// end roll's strip with its brightness ramps.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/bitmap.h"

namespace qe {

// Rows firstRow .. firstRow + rows - 1 of `text` into `dest` at (x, y), `width` columns from
// column 0; rows outside `text` are black. Clipped to `dest`.
void CopyRollRows(const Bitmap& text, int64_t firstRow, Bitmap& dest, int x, int y, int width,
                  int rows);

// The end roll's text: one byte a pixel, 0 or 255.
struct RollTextImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bits;
  uint8_t At(int64_t x, int64_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return bits[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

constexpr int kEndRollStripWidth = 256;
constexpr int kEndRollStripHeight = 600;
constexpr int kEndRollTextWidth = 320;
constexpr int kEndRollFirstColumn = 64;  // the strip shows text columns 64-319
// The strip's rows: text fades out towards row 0 over rows 0-127 and in from row 479 over
// rows 352-479; rows 480 and below stay black, so text appears only as it fades in.
constexpr int kEndRollTopRamp = 128;
constexpr int kEndRollBottomRampTop = 352;
constexpr int kEndRollBottomRampEnd = 479;

// The 256x600 strip (resized when needed) at scroll offset `offset`.
void BuildEndRollStrip(const RollTextImage& text, int64_t offset, Bitmap& strip);

}  // namespace qe
