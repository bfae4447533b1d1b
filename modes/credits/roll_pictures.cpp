/*
 * Fills output rows from a scroll offset into a tall text picture, with source rows outside it
 * giving black.
 */
#include "modes/credits/roll_pictures.h"

#include <algorithm>
#include <cstring>

namespace qe {

void CopyRollRows(const Bitmap& text, int64_t firstRow, Bitmap& dest, int x, int y, int width,
                  int rows) {
  const int x0 = std::max(x, 0);
  // The sum is taken in 64 bits so that a large x plus width cannot overflow before it is held to
  // dest's width.
  const int x1 = std::min<int64_t>(int64_t{x} + width, dest.width());
  if (x1 <= x0) return;
  for (int r = 0; r < rows; ++r) {
    uint8_t* out = dest.Row(y + r);
    if (!out) continue;
    uint8_t* span = out + x0 * 3;
    const size_t bytes = static_cast<size_t>(x1 - x0) * 3;
    const int64_t source = firstRow + r;
    const uint8_t* in =
        source >= 0 && source < text.height() ? text.Row(static_cast<int>(source)) : nullptr;
    // Blackening the span first covers both a missing source row and the columns right of the text
    // picture.
    std::memset(span, 0, bytes);
    if (!in) continue;
    // Columns of the part that the text picture has.
    const int from = x0 - x;
    // With x = -10, width 420 and a wide enough dest, x0 is 0 and x1 is 410; from is 10, so a
    // 420-column text gives columns 10 to 419.
    const int have = std::min(x1 - x, text.width()) - from;
    if (have > 0) std::memcpy(span, in + from * 3, static_cast<size_t>(have) * 3);
  }
}

void BuildEndRollStrip(const RollTextImage& text, int64_t offset, Bitmap& strip) {
  if (strip.width() != kEndRollStripWidth || strip.height() != kEndRollStripHeight) {
    (void)strip.Resize(kEndRollStripWidth, kEndRollStripHeight);
  }
  for (int r = 0; r < kEndRollStripHeight; ++r) {
    uint8_t* out = strip.Row(r);
    int grey = 255;
    if (r < kEndRollTopRamp) {
      grey = 2 * r;
    } else if (r >= kEndRollBottomRampTop && r <= kEndRollBottomRampEnd) {
      // Row 352 gives 2 * 127 = 254 and row 479 gives 0, mirroring the top ramp, which runs from 0
      // to 254.
      grey = 2 * (kEndRollBottomRampEnd - r);
    } else if (r > kEndRollBottomRampEnd) {
      grey = 0;
    }
    for (int c = 0; c < kEndRollStripWidth; ++c) {
      const uint8_t v = text.At(kEndRollFirstColumn + c, offset + r) != 0 ? grey : 0;
      out[3 * c] = out[3 * c + 1] = out[3 * c + 2] = v;
    }
  }
}

}  // namespace qe
