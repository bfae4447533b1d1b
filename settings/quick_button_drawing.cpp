/*
 * Builds each button picture the same way: size the output, copy the saved background in, then
 * draw over it. Starting from the background each time means nothing of an earlier state remains.
 * The column and the hide button go through BlendCell, which cuts out separate colour and weight
 * cells, while the bar is blended as one sprite.
 */
#include "settings/quick_button_drawing.h"

#include "gfx/mmx.h"
#include "text/window_skin.h"

namespace qe {

namespace {

// Blends the width x height cell of `picture` at (sx, sy), whose weights lie `weightOffset`
// columns to its right, into `out` at (dx, dy). Nothing when the cell leaves the picture.
void BlendCell(const Bitmap& picture, int sx, int sy, int weightOffset, int width, int height,
               Bitmap& out, int dx, int dy) {
  // The right edge is that of the weight cell, the farther of the two. The 64-bit sums cannot
  // overflow before the comparison.
  const int64_t right = int64_t{sx} + weightOffset + width;
  const int64_t bottom = int64_t{sy} + height;
  if (sx < 0 || sy < 0 || right > picture.width() || bottom > picture.height()) return;
  Bitmap colour, weight;
  if (!colour.Resize(width, height) || !weight.Resize(width, height)) return;
  CopyRect(picture, sx, sy, width, height, colour, 0, 0);
  CopyRect(picture, sx + weightOffset, sy, width, height, weight, 0, 0);
  DrawMaskedSprite(out, colour, weight, dx, dy);
}

}  // namespace

void DrawQuickColumn(const Bitmap& background, const Bitmap& buttons,
                     std::span<const int32_t, qbtn::kCount> states, Bitmap& column) {
  if (!column.Resize(kQuickColumn.width, kQuickColumn.height)) return;
  CopyPicture(background, column);
  for (int i = 0; i < qbtn::kCount; ++i) {
    const QuickButtonEntry& e = kQuickButtonTable[static_cast<size_t>(i)];
    const int32_t state = states[static_cast<size_t>(i)];
    if (!e.placed || (state & kQuickStateHidden) != 0) continue;
    // The weights lie one full column width to the right, even for a button narrower than the
    // column.
    BlendCell(buttons, e.sourceX, e.sourceY + QuickStateRow(state), kQuickColumn.width,
              e.rect.width, e.rect.height, column, e.rect.x, e.rect.y);
  }
}

void DrawHideButton(const Bitmap& background, const Bitmap& picture, int32_t state, Bitmap& out) {
  if (!out.Resize(kHideButton.width, kHideButton.height)) return;
  CopyPicture(background, out);
  // A state outside the picture leaves just the background.
  if (state < 0 || state > picture.height() / kHideButton.height) return;
  BlendCell(picture, 0, state * kHideButton.height, kHideButton.width, kHideButton.width,
            kHideButton.height, out, 0, 0);
}

void DrawAutoBar(const Bitmap& sceneArea, const Bitmap& bar, const Bitmap& tick, int32_t autoSpeed,
                 Bitmap& out) {
  // A missing bar picture ends here with an empty output.
  if (bar.width() < 2 || !out.Resize(bar.width() / 2, bar.height())) {
    out.Clear();
    return;
  }
  CopyPicture(sceneArea, out);
  DrawSideMaskedSprite(out, 0, 0, bar);
  const int ticks = AutoBarTicks(autoSpeed);
  for (int i = 0; i < ticks; ++i) {
    // Ticks are copied without blending and stack upwards: the first at y 140, the third at 124.
    CopyRect(tick, 0, 0, tick.width(), tick.height(), out, 4, 140 - 8 * i);
  }
}

}  // namespace qe
