/*
 * Picks the icon's animation frame from a tick count, then blends that frame over the displayed
 * picture into a separate cell, leaving the display itself unchanged.
 */
#include "text/click_wait.h"

#include <algorithm>

#include "gfx/mmx.h"

namespace qe {

int ClickWaitFrame(int64_t tick, int timing, int patterns) {
  if (patterns <= 0) return 0;
  // Each frame lasts 2^timing ticks: tick 20 with timing 3 and 4 patterns gives 20 >> 3 = 2, so
  // frame 2.
  const int64_t shifted = std::max<int64_t>(tick, 0) >> std::clamp(timing, 0, 62);
  return static_cast<int>(shifted % patterns);
}

bool BlendClickWaitCell(const Bitmap& display, const Bitmap& strip, int frame, int x, int y,
                        Bitmap& cell) {
  const int w = cell.width();
  const int h = cell.height();
  if (cell.empty() || frame < 0 || x < 0 || y < 0) return false;
  // The sums are widened to 64 bits so that a large x or y cannot overflow and pass the check.
  if (int64_t{x} + w > display.width() || int64_t{y} + h > display.height()) return false;
  if ((int64_t{frame} + 1) * w > strip.width() || int64_t{h} * 2 > strip.height()) return false;
  const size_t groups = static_cast<size_t>(w) * 3 / kBlendGroupBytes;
  const size_t offset = static_cast<size_t>(frame) * w * 3;
  for (int r = 0; r < h; ++r) {
    MaskBlendSpan(display.Pixel(x, y + r), strip.Row(r) + offset, cell.Row(r),
                  strip.Row(h + r) + offset, groups);
  }
  return true;
}

}  // namespace qe
