// The message window's pictures as pure operations on bitmaps: the skin tinted with the
// player's colour and opacity, the window background (the scene under the window blended with
// the skin), the dimmed frame of novel mode, and rectangle copies between pictures.
#pragma once
#include "gfx/bitmap.h"
#include "platform/glyph_rasteriser.h"

namespace qe {

// The skin's designed look and the player's choice of it.
struct WindowTint {
  TextRgb designed;
  TextRgb player;
  int designedAlpha = 0;
  int playerAlpha = 0;
};

// Tints the skin (colour in its upper half, opacity in its lower half, each `height` rows)
// with the mask: where the player's colour differs from the designed one, every upper row is
// blended toward the player's colour with the mask row as weight; where the opacity differs,
// every lower row toward the grey level of the player's opacity. A skin or mask smaller than
// `width` x `height` (2 x `height` rows for the skin) is left as it is.
void TintWindowSkin(Bitmap& skin, const Bitmap& mask, int width, int height,
                    const WindowTint& tint);

// The window background: row r is the scene's row y + r from column x blended with the skin's
// colour row r, weight the skin's opacity row height + r, over whole 8-byte groups (what is
// left of a row after them is the scene's). `out` keeps its size (the window's); without a
// skin of twice its height the scene shows unchanged. Scene rows and columns outside the
// scene leave `out` black there.
void BlendWindowBackground(const Bitmap& scene, const Bitmap& skin, int x, int y, Bitmap& out);

// The dimmed frame of novel mode: every byte of the scene x (255 - alpha2) >> 8.
void DimFrame(const Bitmap& scene, int alpha2, Bitmap& dimmed);

// Copies the width x height rectangle of `from` at (sx, sy) to (dx, dy) of `to`, clipped to
// both pictures.
void CopyRect(const Bitmap& from, int sx, int sy, int width, int height, Bitmap& to, int dx,
              int dy);
// The whole of `from` to the top-left of `to` (window pictures may be empty when the
// configuration gives them no size).
inline void CopyPicture(const Bitmap& from, Bitmap& to) {
  CopyRect(from, 0, 0, from.width(), from.height(), to, 0, 0);
}

}  // namespace qe
