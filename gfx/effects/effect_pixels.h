// The pixel work and the arithmetic of the screen effects, free of the engine: the negative
// and sepia pictures, the darkened band, the shake's offsets, the pan's path and the sprite
// move's positions.
#pragma once
#include <array>
#include <cstdint>

#include "gfx/bitmap.h"
#include "platform/window.h"

namespace qe {

// Every byte b of `from` becomes 255 - b in `to` (same size as `from`).
void NegativeFrame(const Bitmap& from, Bitmap& to);
// Every pixel grey g = (blue + green + red) / 3, then blue g >> 2, green (3 g) >> 2, red g.
void SepiaFrame(Bitmap& frame);
// Rows 0 to n - 1 and rows r to the last: every byte becomes f x byte / 16 (at most 255).
void DarkenOutsideBand(Bitmap& frame, int32_t n, int32_t r, int32_t f);

// The window offset of one shake frame at amplitude a: type 0 vertical, 1 horizontal (+a when
// bit 1 of a is set, else -a), 2 one of eight directions by `random` & 7 (0 up, then clockwise);
// any other type none.
Point ShakeOffset(int32_t type, int32_t a, int random);
inline constexpr int32_t kShakeAmplitudeMax = 200;
inline constexpr int32_t kShakePeriodMaxMs = 1000;

// The pan of the scrolling picture over a w x h picture: the 800 x 600 view starts at
// `start` and moves `distance` pixels by `step` per period. Direction 0 up, 1 right, 2 down,
// 3 left; any other direction (or a picture too small to pan) has distance 0.
struct ScrollPath {
  Point start;
  Point step;
  int distance = 0;
  Point At(int t) const { return {start.x + step.x * t, start.y + step.y * t}; }
};
ScrollPath ScrollPathFor(int32_t direction, int width, int height);

// The position of a sprite moving from `start` to `target` in `steps` steps, after t of them:
// start + (target - start) x t / steps per coordinate (integer division), the target once
// t >= steps; with no steps it stays at the start.
int32_t MovePosition(int32_t start, int32_t target, int32_t t, int32_t steps);
inline constexpr int32_t kSpriteMoveStepMax = 1000;

// S80 to S99 of the "INIT" positions: one, two, three and four centres, then the tops.
inline constexpr std::array<int32_t, 20> kDefaultSpritePositions{
    400, 250, 550, 200, 400, 600, 100, 300, 500, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The E flags that count towards the completion rate of `special 6`: 228 in seven ranges.
struct FlagRange {
  int first;
  int last;
};
inline constexpr std::array<FlagRange, 7> kCompletionFlags{
    {{1, 38}, {101, 131}, {201, 250}, {301, 337}, {401, 444}, {501, 521}, {601, 607}}};
inline constexpr int kCompletionFlagCount = 228;

}  // namespace qe
