// The message-window geometry the text layout needs, named as the configuration keys that
// supply it. The engine fills it from its configuration record once at start-up.
#pragma once

namespace qe {

struct PageLayout {
  // Window position on the screen; normal-mode text is placed relative to it.
  int TXW_OFS_X = 0;
  int TXW_OFS_Y = 0;
  // Normal mode: text origin inside the window, pitch per byte column and per line, wrap
  // column (in byte columns) and lines shown (including the name line 0).
  int TX_OFS_X = 0;
  int TX_OFS_Y = 0;
  int TX_PITCH_X = 0;
  int TX_PITCH_Y = 0;
  int MOJI_MAX_X = 0;
  int MOJI_MAX_Y = 0;
  // Novel mode: the same, with the origin relative to the screen.
  int TX2_OFS_X = 0;
  int TX2_OFS_Y = 0;
  int TX2_PITCH_X = 0;
  int TX2_PITCH_Y = 0;
  int MOJI_MAX2_X = 0;
  int MOJI_MAX2_Y = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Top-left screen position of the cell at (line, column) of the page.
inline ScreenPoint CellPosition(const PageLayout& layout, bool novel, int line, int column) {
  if (novel) {
    return {column * layout.TX2_PITCH_X + layout.TX2_OFS_X,
            line * layout.TX2_PITCH_Y + layout.TX2_OFS_Y};
  }
  return {column * layout.TX_PITCH_X + layout.TXW_OFS_X + layout.TX_OFS_X,
          line * layout.TX_PITCH_Y + layout.TXW_OFS_Y + layout.TX_OFS_Y};
}

// Wrap column of the current mode.
inline int WrapColumn(const PageLayout& layout, bool novel) {
  return novel ? layout.MOJI_MAX2_X : layout.MOJI_MAX_X;
}

}  // namespace qe
