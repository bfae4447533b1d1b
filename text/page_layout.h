// The message-window geometry the text layout needs, named as the configuration keys that
// supply it. The engine fills it from its configuration record once at start-up.
#pragma once
#include <algorithm>
#include <cstdint>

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

// Cell positions are kept within this many pixels of the screen's origin. The screen is
// 800x600, so a cell farther out is off screen either way; the bound leaves room for the
// small offsets drawing adds (ruby, glyph sizes) without overflow, whatever the layout holds.
constexpr int kCellCoordinateLimit = 1 << 20;

// Wrap columns are kept within 0 and this bound. The page is far narrower, so a larger wrap
// column never wraps either, and the two columns of hanging punctuation past it stay safe.
constexpr int kWrapColumnLimit = 1 << 16;

namespace layout_detail {

// origin + index * pitch, computed in 64 bits (no 32-bit inputs can overflow it) and kept
// inside the cell coordinate bound.
constexpr int CellCoordinate(int64_t index, int64_t pitch, int64_t origin) {
  const int64_t at = origin + index * pitch;
  return static_cast<int>(
      std::clamp<int64_t>(at, -int64_t{kCellCoordinateLimit}, kCellCoordinateLimit));
}

}  // namespace layout_detail

// Top-left screen position of the cell at (line, column) of the page, each coordinate within
// kCellCoordinateLimit of the origin.
inline ScreenPoint CellPosition(const PageLayout& layout, bool novel, int line, int column) {
  using layout_detail::CellCoordinate;
  if (novel) {
    return {CellCoordinate(column, layout.TX2_PITCH_X, layout.TX2_OFS_X),
            CellCoordinate(line, layout.TX2_PITCH_Y, layout.TX2_OFS_Y)};
  }
  return {CellCoordinate(column, layout.TX_PITCH_X, int64_t{layout.TXW_OFS_X} + layout.TX_OFS_X),
          CellCoordinate(line, layout.TX_PITCH_Y, int64_t{layout.TXW_OFS_Y} + layout.TX_OFS_Y)};
}

// Wrap column of the current mode, kept within 0 and kWrapColumnLimit.
inline int WrapColumn(const PageLayout& layout, bool novel) {
  return std::clamp(novel ? layout.MOJI_MAX2_X : layout.MOJI_MAX_X, 0, kWrapColumnLimit);
}

}  // namespace qe
