/*
 * Builds one frame of an offset loop in two passes over the rows: first the scene with its shifted
 * copy, then, for a nonzero opacity, a blend of display rows over the same columns. Both passes
 * skip rows whose source lies outside the frame.
 */
#include "gfx/anim_bg_frames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/scene.h"
#include "platform/window.h"

namespace qe {

namespace {

bool WindowSized(const Bitmap& b) {
  return b.width() == kSceneWidth && b.height() == kSceneHeight;
}

}  // namespace

void BuildShiftedFrame(const Bitmap& scene, const Bitmap& display, const BgAnimShift& shift,
                       BlendWeight& weight, Bitmap& out) {
  if (!WindowSized(out) && !out.Resize(kSceneWidth, kSceneHeight)) return;
  if (!WindowSized(scene)) return;
  CopyFrame(scene, out);
  // Widened to 64 bits so that negating the lowest 32-bit value cannot overflow.
  const int64_t dx = shift.dx;
  const int64_t dy = shift.dy;
  const int64_t adx = std::llabs(dx);
  if (adx >= kSceneWidth || std::llabs(dy) >= kSceneHeight) return;
  // A dx of 100 copies 700 pixels from column 0 to column 100; a dx of -100 copies 700 from column
  // 100 to column 0.
  const int width = kSceneWidth - static_cast<int>(adx);
  const int to = static_cast<int>(std::max<int64_t>(dx, 0));
  const int from = static_cast<int>(std::max<int64_t>(-dx, 0));
  for (int y = 0; y < kSceneHeight; ++y) {
    // With dy = 10, rows 0 to 9 have no source and keep the plain scene.
    const int64_t sy = y - dy;
    if (sy < 0 || sy >= kSceneHeight) continue;
    std::memcpy(out.Row(y) + to * 3, scene.Row(static_cast<int>(sy)) + from * 3,
                static_cast<size_t>(width) * 3);
  }
  if (shift.opacity == 0 || !WindowSized(display)) return;
  std::vector<uint8_t> shifted(static_cast<size_t>(kSceneWidth) * 3);
  for (int r = 0; r < kSceneHeight; ++r) {
    const int64_t r2 = r + dy;
    if (r2 < 0 || r2 >= kSceneHeight) continue;
    const uint8_t* a = display.Row(r);
    const uint8_t* b = display.Row(static_cast<int>(r2));
    if (dx < 0) {
      // Row r + dy from column dx: the part left of the row takes row r's pixels.
      const size_t left = static_cast<size_t>(std::min<int64_t>(adx, width));
      // For dx = -100 the row is 100 pixels of row r, then 600 of the other. For dx = -500 the
      // width is 300, and the minimum keeps the second length at 0 instead of below it.
      std::memcpy(shifted.data(), a, left * 3);
      std::memcpy(shifted.data() + left * 3, b, (static_cast<size_t>(width) - left) * 3);
      b = shifted.data();
    }
    BlendPixels(weight, a, b, out.Row(r) + to * 3, shift.opacity, static_cast<size_t>(width));
  }
}

}  // namespace qe
