// The click-wait icon: which frame of the icon strip shows at a timer tick, and the icon cell
// blended from the strip over what the display frame holds under it.
#pragma once
#include <cstdint>

#include "gfx/bitmap.h"

namespace qe {

// The frame shown at `tick`: (tick >> timing) mod patterns; 0 without patterns. `timing` is
// held to 0..62 so any configured value gives a frame.
int ClickWaitFrame(int64_t tick, int timing, int patterns);

// Fills `cell` (the icon's size) with frame `frame` of the strip over the display frame at
// (x, y): per row the masked blend of the display (weight 0) with the frame's colour pixels in
// the strip's upper half, weight the strip's lower-half row, over whole 8-byte groups. False,
// `cell` untouched, when the icon does not lie inside the display frame or the strip holds no
// such frame.
bool BlendClickWaitCell(const Bitmap& display, const Bitmap& strip, int frame, int x, int y,
                        Bitmap& cell);

}  // namespace qe
