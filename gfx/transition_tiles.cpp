// The shapes and tiles: the disc (7), the tile dissolve (8), the squares (11), the mosaic (12),
// the row halves (14) and the interlaced dissolve (17).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gfx/transition_kinds.h"
#include "platform/window.h"

namespace qe {

namespace {

constexpr int kCentreX = kSceneWidth / 2;
constexpr int kCentreY = kSceneHeight / 2;
constexpr int kTileColumns = kSceneWidth / kCrossfadeTileWidth;
constexpr int kTiles = 100;
constexpr int kTileFade = 16;  // steps a tile takes from old to new

// Tiles are numbered row by row. Opacity weighs the old picture, from 256 for a tile just starting
// down to 0 for one drawn wholly new. The blend goes into work first, and only that rectangle is
// then copied to the surface.
void DrawTile(const Bitmap& previous, const Bitmap& display, Bitmap& work, uint8_t* surface,
              int tile, int opacity) {
  const int x = (tile % kTileColumns) * kCrossfadeTileWidth;
  const int y = (tile / kTileColumns) * kCrossfadeTileHeight;
  CrossfadeTile(previous, display, work, x, y, opacity);
  CopyRect(work, surface, x, y, kCrossfadeTileWidth, kCrossfadeTileHeight);
}

}  // namespace

int DiscRadiusLimit(int32_t s20, int32_t s21) {
  // Widened before subtracting, since a variable near the int32 limit would overflow.
  const int64_t dx = std::llabs(int64_t{s20} - kCentreX);
  const int64_t dy = std::llabs(int64_t{s21} - kCentreY);
  // Far-off variables only lengthen the run, showing the finished picture; past two scene
  // widths from the centre they lengthen it no more, so the effect ends within a few hundred
  // frames whatever the script put there.
  constexpr int64_t kFarthest = 2 * kSceneWidth;
  // The extra 500 is the distance from the centre to a corner of the 800 x 600 scene, so even with
  // both variables at the centre the last disc covers the scene. S20 = 700 with S21 = 300 gives
  // 300 + 500 = 800.
  return static_cast<int>(std::min(std::max(dx, dy), kFarthest) + 500);
}

// Traces an eighth of a circle with integer steps and mirrors it into horizontal spans. For r = 5,
// rows 0 to 3 from the centre get half-width 5 and row 4 gets 4, while row 5 is redrawn with
// half-widths 0 to 3, the widest last.
void DiscFrame(const Bitmap& display, uint8_t* surface, int r) {
  auto rows = [&](int dy, int w) {
    // Limits the span for large radii; CopyRect clips the one column that 2 * w + 1 can still
    // reach past the right edge.
    w = std::min(w, kCentreX);
    CopyRect(display, surface, kCentreX - w, kCentreY - dy, 2 * w + 1, 1);
    CopyRect(display, surface, kCentreX - w, kCentreY + dy, 2 * w + 1, 1);
  };
  int x = r;
  int y = 0;
  int d = r;
  while (x >= y) {
    // Rows further from the centre than half the height are skipped, but the walk goes on because
    // later steps may still reach visible rows.
    if (y <= kCentreY) rows(y, x);
    if (x <= kCentreY) rows(x, y);
    d = d - 2 * y + 1;
    ++y;
    // A negative error term means the outline has moved inward, so x drops by one and the term is
    // topped up to match.
    if (d < 0) {
      d = d + 2 * x - 2;
      --x;
    }
  }
}

void ShuffleTiles(TransitionScratch& scratch, const RandomSource& random) {
  auto& order = scratch.tileOrder;
  for (int i = 0; i < kTiles; ++i) order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  for (int i = 0; i < kTiles; ++i) {
    // Swapping keeps the table a permutation, so every tile number still occurs exactly once.
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random() % kTiles)]);
  }
}

int TileStep(const Bitmap& previous, const Bitmap& display, Bitmap& work, uint8_t* surface,
             const TransitionScratch& scratch, int t, int complete) {
  // Tiles a dropped step passed over are finished first.
  for (; complete < std::min(t - kTileFade, kTiles); ++complete) {
    DrawTile(previous, display, work, surface, scratch.tileOrder[static_cast<size_t>(complete)], 0);
  }
  for (int j = 0; j <= kTileFade; ++j) {
    const int position = t + j - kTileFade;
    // Early and late steps reach past the ends of the order: at t = 5 only positions 0 to 5 are
    // drawn.
    if (position < 0 || position >= kTiles) continue;
    DrawTile(previous, display, work, surface, scratch.tileOrder[static_cast<size_t>(position)],
             kTileFade * j);
  }
  // Position t - 16 was drawn new by j = 0.
  return std::clamp(t - kTileFade + 1, complete, kTiles);
}

bool FinishTiles(const Bitmap& previous, const Bitmap& display, Bitmap& work, uint8_t* surface,
                 const TransitionScratch& scratch, int complete) {
  // Taken before the loop advances complete, so the caller learns whether the surface changed.
  const bool any = complete < kTiles;
  for (; complete < kTiles; ++complete) {
    DrawTile(previous, display, work, surface, scratch.tileOrder[static_cast<size_t>(complete)], 0);
  }
  return any;
}

void SquareFrame(const Bitmap& display, uint8_t* surface, int f) {
  constexpr int kCell = 64;
  constexpr int kColumns = 25;
  constexpr int kRows = 10;
  for (int j = 0; j < kCell / 2; ++j) {
    // Half the square's side. A cell with c + r = k has s = f - k, so it first shows 2 pixels wide
    // at frame k + 1 and fills its 64 pixels at frame k + 32.
    const int s = kCell / 2 - j;
    const int wave = f + j - kCell / 2;  // the cells with c + r = wave
    // The starting row keeps c at 24 or less and r <= wave keeps it from going negative; a
    // negative wave has no cells.
    for (int r = std::max(0, wave - (kColumns - 1)); r < kRows && r <= wave; ++r) {
      const int c = wave - r;
      CopyRect(display, surface, kCell * c + kCell / 2 - s, kCell * r + kCell / 2 - s, 2 * s,
               2 * s);
    }
  }
}

void Pixelate(const Bitmap& source, Bitmap& out, int b) {
  const int width = std::min(source.width(), out.width());
  const int height = std::min(source.height(), out.height());
  // A size of 0 would divide by zero below and never advance the row loop.
  if (b < 1) b = 1;
  for (int top = 0; top < height; top += b) {
    const uint8_t* from = source.Row(top);
    uint8_t* first = out.Row(top);
    for (int x = 0; x < width; ++x) {
      // Steps back to the block's left column: x = 7 with b = 3 reads column 6.
      const uint8_t* pixel = from + (x - x % b) * 3;
      std::memcpy(first + x * 3, pixel, 3);
    }
    for (int y = top + 1; y < std::min(top + b, height); ++y) {
      // Only a block's top row is computed; the rows below copy it, and blocks at the bottom edge
      // are cut short.
      std::memcpy(out.Row(y), first, static_cast<size_t>(width) * 3);
    }
  }
}

void ShuffleRowHalves(TransitionScratch& scratch, const RandomSource& random) {
  auto& order = scratch.lineOrder;
  for (int y = 0; y < kSceneHeight; ++y) {
    order[static_cast<size_t>(2 * y)] = static_cast<int16_t>(y);
    // Values 0 to 599 stand for the left part of a row, and 600 to 1199 for the right part of row
    // value - 600.
    order[static_cast<size_t>(2 * y + 1)] = static_cast<int16_t>(y + kSceneHeight);
    // The split falls between 20 and 619, so neither part of a row is ever empty.
    scratch.split[static_cast<size_t>(y)] = static_cast<int16_t>(20 + random() % kSceneHeight);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    // The partner index is always even, yet each step is still a swap, so no half is lost or
    // doubled and 50 groups of 24 draw all 1200.
    std::swap(order[i], order[static_cast<size_t>(2 * (random() % kSceneHeight))]);
  }
}

void RowHalfGroup(const Bitmap& display, uint8_t* surface, const TransitionScratch& scratch,
                  int g) {
  constexpr int kGroup = 24;
  for (int i = g * kGroup; i < (g + 1) * kGroup; ++i) {
    if (i < 0 || i >= static_cast<int>(scratch.lineOrder.size())) continue;
    const int e = scratch.lineOrder[static_cast<size_t>(i)];
    if (e < kSceneHeight) {
      CopyRect(display, surface, 0, e, scratch.split[static_cast<size_t>(e)], 1);
    } else {
      // Uses the same split as the left part, so the two meet without gap or overlap: entry 730
      // draws row 130 from its split to the right edge.
      const int split = scratch.split[static_cast<size_t>(e - kSceneHeight)];
      CopyRect(display, surface, split, e - kSceneHeight, kSceneWidth - split, 1);
    }
  }
}

int DissolveSteps(int32_t s16) {
  // Values outside 1 to 128 fall back to 16, which also keeps zero from becoming the divisor in
  // FillDissolveTable.
  return s16 >= 1 && s16 <= 128 ? s16 : 16;
}

void FillDissolveTable(TransitionScratch& scratch, int s, int n) {
  for (int fresh = 0; fresh < 256; ++fresh) {
    uint8_t* row = scratch.blendTable.data() + 256 * fresh;
    for (int old = 0; old < 256; ++old) {
      // Indexed by new byte, then old byte. With s = 4 and n = 16, new 200 over old 100 gives (800
      // + 1200) / 16 = 125; s = n gives the new byte exactly.
      row[old] = static_cast<uint8_t>((fresh * s + old * (n - s)) / n);
    }
  }
}

void DissolvePass(const Bitmap& display, Bitmap& work, const TransitionScratch& scratch, int pass) {
  const int first_row = (pass == 1 || pass == 3) ? 1 : 0;
  const int first_pixel = (pass == 1 || pass == 2) ? 1 : 0;
  const uint8_t* table = scratch.blendTable.data();
  for (int y = first_row; y < kSceneHeight; y += 2) {
    const uint8_t* fresh = display.Row(y);
    uint8_t* old = work.Row(y);
    for (int x = first_pixel; x < kSceneWidth; x += 2) {
      // Blends in place, so a pixel visited twice would move too far. The four passes cover
      // separate pixels, and together they blend each one once.
      for (int c = x * 3; c < x * 3 + 3; ++c) old[c] = table[old[c] + 256 * fresh[c]];
    }
  }
}

}  // namespace qe
