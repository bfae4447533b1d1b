// The characters a redraw of the message page shows, with their cells and colours, so the
// window code can draw a whole page (the page on screen, or a stored one during scene rewind).
#pragma once
#include <cstdint>
#include <vector>

#include "text/message_page.h"
#include "text/page_layout.h"

namespace qe {

struct PageGlyph {
  int line = 0;
  int column = 0;
  char bytes[2] = {0, 0};
  int byteCount = 1;
  int colour = 0;  // colour index of the character's first byte
  ScreenPoint at;  // top-left of its cell on the screen
};

// Walks the visible part of the page: in normal mode lines 1 .. MOJI_MAX_Y-1 (line 0 is the
// name plate's), in novel mode lines 0 .. MOJI_MAX2_Y-1, and in each line the columns up to
// the wrap column + 1 (where hanging punctuation ends). A byte of 0x80 or more starts a
// two-byte character; empty columns are skipped. `colours` may be null (all index 0).
std::vector<PageGlyph> PageGlyphs(const PageChars& chars, const PageColours* colours, bool novel,
                                  const PageLayout& layout);

}  // namespace qe
