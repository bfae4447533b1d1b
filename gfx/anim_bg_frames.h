// The pictures of a background loop animation built from the scene ("bg_anim OFS"): the scene
// with a copy of itself drawn shifted, and optionally each row blended with a shifted row of
// the display frame.
#pragma once
#include "gfx/anim_bg_args.h"
#include "gfx/bitmap.h"
#include "gfx/mmx.h"

namespace qe {

// `out` (made 800 x 600) becomes the scene with the scene drawn again shifted by (dx, dy).
// With an opacity a other than 0, every row r with 0 <= r + dy < 600 is then replaced, from
// column max(dx, 0) on and for 800 - |dx| pixels, by the blend of the display frame's row r
// (weight 256 - a) and its row r + dy (weight a), both read from column 0. With a negative
// dx row r + dy is read from column dx; its first |dx| pixels, left of the row, take row r's
// pixels instead. Frames of another size than the window's give a copy of the scene.
void BuildShiftedFrame(const Bitmap& scene, const Bitmap& display, const BgAnimShift& shift,
                       BlendWeight& weight, Bitmap& out);

}  // namespace qe
