// The double-size movie player's picture doubling: each quarter-size frame becomes one of
// twice its width and height, the new pixels and rows the byte-halving average of their
// neighbours, avg(a, b) = (a >> 1) + (b >> 1).
#pragma once
#include "gfx/bitmap.h"

namespace qe {

// `out` becomes 2w x 2h for the w x h `src` (resized only when its size differs):
// 1. even output row 2r from source row r: pixel 2j = source j, pixel 2j + 1 = avg(source j,
//    source j + 1); the last two pixels copy pixel 2w - 3;
// 2. odd row 2r + 1 = avg(row 2r, row 2r + 2) for r < h - 1;
// 3. row 2h - 2 copies row 2h - 4 and row 2h - 1 copies row 2h - 3.
// A source one pixel wide or high repeats its pixels or rows. An empty source empties `out`.
void DoubleFrame(const Bitmap& src, Bitmap& out);

}  // namespace qe
