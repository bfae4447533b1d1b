// Text of the rolls: lines drawn in a named face onto a picture, and their width.
#pragma once
#include <string_view>

#include "gfx/bitmap.h"
#include "platform/glyph_rasteriser.h"

namespace qe {

// The faces and heights the rolls write in.
inline constexpr std::string_view kCreditsFaceUtf8 = "ＭＳ 明朝";
inline constexpr std::string_view kStaffRollFaceUtf8 = "ＭＳ ゴシック";

// Draws `text` with the top of its cell at (x, y); nothing without a painter.
void DrawRollText(TextPainter* painter, Bitmap& target, int x, int y, std::string_view text,
                  const PlainTextStyle& style);
// The width of the ink of `text` in `style` (0 without a painter or ink).
int RollTextWidth(TextPainter* painter, std::string_view text, const PlainTextStyle& style);

}  // namespace qe
