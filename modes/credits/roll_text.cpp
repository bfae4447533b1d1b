/*
 * Draws text through the painter, and measures it by drawing it on a scratch picture and looking
 * for the rightmost pixel that is not black.
 */
#include "modes/credits/roll_text.h"

#include <algorithm>
#include <cstdint>

namespace qe {

void DrawRollText(TextPainter* painter, Bitmap& target, int x, int y, std::string_view text,
                  const PlainTextStyle& style) {
  if (!painter || target.empty() || text.empty()) return;
  painter->DrawText({target.data(), target.width(), target.height(), target.stride()}, x, y, text,
                    style);
}

int RollTextWidth(TextPainter* painter, std::string_view text, const PlainTextStyle& style) {
  if (!painter || text.empty() || style.cellHeight <= 0) return 0;
  // Wide enough for every character at a square cell and more, within a picture's limits.
  const int64_t wide = (static_cast<int64_t>(text.size()) + 2) * style.cellHeight;
  Bitmap ink;
  if (!ink.Resize(std::min<int64_t>(wide, 8000), style.cellHeight)) return 0;
  PlainTextStyle white = style;
  // The scan looks for pixels that are not black, so text in a black style would otherwise measure
  // 0.
  white.colour = {255, 255, 255};
  DrawRollText(painter, ink, 0, 0, text, white);
  int width = 0;
  for (int y = 0; y < ink.height(); ++y) {
    const uint8_t* row = ink.Row(y);
    // Each row is searched from the right and only down to the width found so far, so a row can
    // widen the result but not shrink it.
    for (int x = ink.width() - 1; x >= width; --x) {
      if (row[3 * x] != 0 || row[3 * x + 1] != 0 || row[3 * x + 2] != 0) {
        width = x + 1;
        break;
      }
    }
  }
  return width;
}

}  // namespace qe
