// The glyph renderer's state, held by the engine object: the game font's face and weight, the
// two working cells, the cache, the image glyph's picture and the text colours.
#pragma once
#include <string>

#include "gfx/bitmap.h"
#include "platform/glyph_rasteriser.h"
#include "text/glyph_cells.h"

namespace qe {

// The fixed text colours, indices 1 to 7; index 0 is the default colour.
inline constexpr TextRgb kTextColours[8] = {
    {255, 255, 255}, {0, 128, 0}, {255, 0, 0},   {128, 0, 128},
    {255, 255, 0},   {0, 0, 255}, {0, 255, 255}, {192, 192, 192},
};

struct GlyphState {
  // The game font as last applied: face (CP932) and weight; the size is re-read from the
  // FONTSIZE setting on every render.
  std::string faceName;
  bool bold = false;
  // The character last rendered (with its shadow and masks); none for a blank one.
  GlyphRef current;
  GlyphCache cache;
  // The system image "sys_gaiji" (empty when the game has none).
  Bitmap imageGlyph;
  // Colour index 0; the message window sets it (white at each page, the speaker's colour).
  TextRgb defaultColour{255, 255, 255};
  // The colour of the colour cell and the cell's row.
  TextRgb colour{0, 0, 0};
  GlyphColourRow colourRow{};

  const CachedGlyph& Current() const {
    static const CachedGlyph kBlank{};
    return current ? *current : kBlank;
  }
  const GlyphCell& coverage() const { return Current().coverageMask.weights; }
  const GlyphCell& shadow() const { return Current().shadowMask.weights; }
};

// The largest size the game font is rendered at; a glyph larger than its cell draws nothing.
constexpr int kGlyphPointsMax = 200;

// The game font's em in pixels for a size in points (96 pixels to the inch, rounded).
constexpr int GlyphEmPixels(int points) {
  return (points * 96 + 36) / 72;
}

}  // namespace qe
