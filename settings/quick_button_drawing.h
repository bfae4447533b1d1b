// The pictures of the quick buttons, built from their saved backgrounds: the column, the
// hide-window button and the auto-speed bar. Each button picture holds its colour cells on
// the left and their blend weights beside them, blended with the engine's masked blend.
#pragma once
#include <cstdint>
#include <span>

#include "gfx/bitmap.h"
#include "settings/quick_buttons.h"

namespace qe {

// `column` becomes `background` (the window background under the column) with the cell of
// every placed, unhidden button of "sys_qbtn" (`buttons`) in the row of its state
// (states[code - 1]). Cells outside the picture, or a missing picture, draw nothing.
void DrawQuickColumn(const Bitmap& background, const Bitmap& buttons,
                     std::span<const int32_t, qbtn::kCount> states, Bitmap& column);

// `out` becomes `background` with row block `state` of "sys_qbtn2" (24 x 23 cells, weights
// in columns 24-47) blended over it.
void DrawHideButton(const Bitmap& background, const Bitmap& picture, int32_t state, Bitmap& out);

// `out` becomes `sceneArea` (the scene under the bar) with "sys_autobar" (colour left,
// weights right) blended over it and AutoBarTicks(autoSpeed) copies of "sys_auto" at
// (4, 140 - 8 i).
void DrawAutoBar(const Bitmap& sceneArea, const Bitmap& bar, const Bitmap& tick, int32_t autoSpeed,
                 Bitmap& out);

}  // namespace qe
