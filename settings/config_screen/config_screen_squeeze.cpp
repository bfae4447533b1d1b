/*
 * Stacks two pictures in one frame by picking whole rows from each, so heights shrink while widths
 * stay.
 */
#include "settings/config_screen/config_screen_squeeze.h"

#include <algorithm>
#include <cstring>

namespace qe {

namespace {

// Rows first...first + rows - 1 of `out` from the whole of `from`.
void SqueezeInto(const Bitmap& from, int first, int rows, Bitmap& out) {
  // At a split of 0 or the full height one part has no rows, and the division below would be by
  // zero.
  if (rows <= 0) return;
  const int height = from.height();
  // For 600 rows squeezed into 32 the step is 4800, so row 1 takes source row 18.
  const int64_t step = int64_t{height} * 256 / rows;
  const size_t bytes = static_cast<size_t>(from.width()) * 3;
  for (int r = 0; r < rows; ++r) {
    const int source = static_cast<int>(std::min<int64_t>(height - 1, (r * step) >> 8));
    std::memcpy(out.Row(first + r), from.Row(source), bytes);
  }
}

}  // namespace

void SqueezeFrames(const Bitmap& top, const Bitmap& bottom, int split, Bitmap& out) {
  const int width = out.width(), height = out.height();
  if (out.empty() || top.width() != width || top.height() != height || bottom.width() != width ||
      bottom.height() != height) {
    return;
  }
  split = std::clamp(split, 0, height);
  SqueezeInto(top, 0, split, out);
  SqueezeInto(bottom, split, height - split, out);
}

}  // namespace qe
