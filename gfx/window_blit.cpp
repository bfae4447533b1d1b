#include "gfx/window_blit.h"

#include <algorithm>
#include <cstring>

#include "gfx/cell_kernels.h"
#include "platform/window.h"

namespace qe {

namespace {

// A row copy without a call into the library for the short rows of a button: 16 bytes a
// step, the last step overlapping the one before it.
void CopyRow(uint8_t* to, const uint8_t* from, size_t bytes) {
  if (bytes < 16 || bytes > 256) {
    std::memcpy(to, from, bytes);
    return;
  }
  size_t i = 0;
  for (; i + 16 < bytes; i += 16) std::memcpy(to + i, from + i, 16);
  std::memcpy(to + bytes - 16, from + bytes - 16, 16);
}

}  // namespace

BlitRect BlitToSurface(uint8_t* surface, const Bitmap& picture, int sx, int sy, int width,
                       int height, int dx, int dy, bool aqua_transparent) {
  // Work in 64 bits: every coordinate comes from a script.
  int64_t x0 = sx, y0 = sy, x1 = int64_t{sx} + width, y1 = int64_t{sy} + height;
  // The source rectangle within the picture.
  int64_t ox = dx, oy = dy;
  if (x0 < 0) ox -= x0, x0 = 0;
  if (y0 < 0) oy -= y0, y0 = 0;
  x1 = std::min<int64_t>(x1, picture.width());
  y1 = std::min<int64_t>(y1, picture.height());
  // Then the destination within the surface.
  if (ox < 0) x0 -= ox, ox = 0;
  if (oy < 0) y0 -= oy, oy = 0;
  x1 = std::min<int64_t>(x1, x0 + (kSceneWidth - ox));
  y1 = std::min<int64_t>(y1, y0 + (kSceneHeight - oy));
  if (x0 >= x1 || y0 >= y1) return {};
  const int w = static_cast<int>(x1 - x0);
  const int h = static_cast<int>(y1 - y0);
  const uint8_t* firstRow = picture.Pixel(static_cast<int>(x0), static_cast<int>(y0));
  if (!aqua_transparent && w == kCellPixels) {
    // A glyph cell, shown after every character drawn.
    ActiveCellKernels().copyRows(surface + oy * kSceneStride + ox * 3, kSceneStride, firstRow,
                                 static_cast<size_t>(picture.stride()), static_cast<size_t>(h));
    return {static_cast<int>(ox), static_cast<int>(oy), w, h};
  }
  for (int r = 0; r < h; ++r) {
    const uint8_t* from = firstRow + static_cast<size_t>(r) * picture.stride();
    uint8_t* to = surface + (oy + r) * kSceneStride + ox * 3;
    if (!aqua_transparent) {
      CopyRow(to, from, static_cast<size_t>(w) * 3);
      continue;
    }
    for (int c = 0; c < w; ++c, from += 3, to += 3) {
      if (from[0] == 255 && from[1] == 255 && from[2] == 0) continue;
      std::memcpy(to, from, 3);
    }
  }
  return {static_cast<int>(ox), static_cast<int>(oy), w, h};
}

}  // namespace qe
