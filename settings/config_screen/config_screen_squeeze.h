// The squeeze that reveals and hides the config screen: the top `split` rows show the whole
// of `top` squeezed into them and the rows below show the whole of `bottom` squeezed into the
// rest. Each row is taken from row r x height / rows of its picture, in 1/256 steps.
#pragma once

#include "gfx/bitmap.h"

namespace qe {

// `top`, `bottom` and `out` share one size; `split` is clamped to 0...height. Pictures of
// other sizes leave `out` as it is.
void SqueezeFrames(const Bitmap& top, const Bitmap& bottom, int split, Bitmap& out);

// The reveal's and the hiding's row counts: the share of the screen grows from 32 (or shrinks
// from 568) by 32 rows per 10 ms period that passed.
constexpr int kSqueezeStep = 32;
constexpr int kSqueezePeriodMs = 10;

}  // namespace qe
