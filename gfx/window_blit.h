// Drawing a part of a picture straight onto the window surface (kSceneWidth x kSceneHeight,
// kSceneStride bytes a row), as the parts commands do: the display frame is not touched, so
// the next repaint removes it.
#pragma once
#include <cstdint>

#include "gfx/bitmap.h"

namespace qe {

struct BlitRect {
  int x = 0;
  int y = 0;
  int width = 0;  // 0 when nothing was drawn
  int height = 0;
};

// Copies the width x height rectangle of `picture` at (sx, sy) to (dx, dy) of the surface,
// both clipped. With `aqua_transparent` pixels of aqua (red 0, green 255, blue 255) are left
// out. Returns the surface rectangle that was drawn.
BlitRect BlitToSurface(uint8_t* surface, const Bitmap& picture, int sx, int sy, int width,
                       int height, int dx, int dy, bool aqua_transparent);

}  // namespace qe
