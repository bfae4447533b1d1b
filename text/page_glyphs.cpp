/*
 * Turns the stored page bytes back into a list of characters to draw, in reading order, by
 * stepping through each visible line one character at a time. The layout's limits are clamped to
 * the grid, so no setting can lead the walk outside it.
 */
#include "text/page_glyphs.h"

#include <algorithm>

namespace qe {

std::vector<PageGlyph> PageGlyphs(const PageChars& chars, const PageColours* colours, bool novel,
                                  const PageLayout& layout) {
  std::vector<PageGlyph> glyphs;
  const int first_line = novel ? 0 : 1;
  const int end_line = std::clamp(novel ? layout.MOJI_MAX2_Y : layout.MOJI_MAX_Y, 0, kPageLines);
  const int end_column = std::clamp(WrapColumn(layout, novel) + 2, 0, kPageColumns);
  for (int line = first_line; line < end_line; ++line) {
    const auto& row = chars[line];
    int column = 0;
    while (column < end_column) {
      const uint8_t lead = row[column];
      // The trail byte is consumed with its lead, so it is never taken for a character of its own;
      // an empty column counts as width 1.
      const int width = lead >= 0x80 ? 2 : 1;
      if (column + width > kPageColumns) break;  // a lead byte in the last column
      if (lead != 0) {
        PageGlyph glyph;
        glyph.line = line;
        glyph.column = column;
        glyph.byteCount = width;
        glyph.bytes[0] = static_cast<char>(lead);
        if (width == 2) glyph.bytes[1] = static_cast<char>(row[column + 1]);
        glyph.colour = colours ? (*colours)[line][column] : 0;
        glyph.at = CellPosition(layout, novel, line, column);
        glyphs.push_back(glyph);
      }
      column += width;
    }
  }
  return glyphs;
}

}  // namespace qe
