/*
 * Tints the window's skin and lays it over the scene, on pictures of three bytes a pixel.
 * TintWindowSkin rewrites the colour and opacity halves in place, so it needs a freshly loaded
 * skin: a second pass would blend over the first. BlendWindowBackground then reads both halves,
 * after CopyRect has laid down the plain scene that shows wherever the blend does not reach.
 */
#include "text/window_skin.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/mmx.h"

namespace qe {
namespace {

// Whole 8-byte groups of a row of `pixels` pixels.
size_t GroupsOf(int64_t pixels) {
  // Rounds down: 10 pixels are 30 bytes, so 3 groups, and the last 6 bytes stay unblended.
  return pixels > 0 ? static_cast<size_t>(pixels * 3 / kBlendGroupBytes) : 0;
}

// A row of `pixels` pixels of one colour, rounded up to whole groups.
std::vector<uint8_t> SolidRow(int pixels, TextRgb c) {
  std::vector<uint8_t> row((GroupsOf(pixels) + 1) * kBlendGroupBytes);
  for (size_t i = 0; i + 2 < row.size(); i += 3) {
    row[i] = c.b;
    row[i + 1] = c.g;
    row[i + 2] = c.r;
  }
  return row;
}

}  // namespace

void TintWindowSkin(Bitmap& skin, const Bitmap& mask, int width, int height,
                    const WindowTint& tint) {
  if (width <= 0 || height <= 0) return;
  if (skin.width() < width || skin.height() / 2 < height) return;
  if (mask.width() < width || mask.height() < height) return;
  const size_t groups = GroupsOf(width);
  if (tint.player != tint.designed) {
    const std::vector<uint8_t> fill = SolidRow(width, tint.player);
    for (int r = 0; r < height; ++r) {
      MaskBlendSpan(skin.Row(r), fill.data(), skin.Row(r), mask.Row(r), groups);
    }
  }
  if (tint.playerAlpha != tint.designedAlpha) {
    const auto level = static_cast<uint8_t>(std::clamp(tint.playerAlpha, 0, 255));
    // Opacity is stored as a weight for each colour byte, so all three channels take the same
    // level.
    const std::vector<uint8_t> grey = SolidRow(width, {level, level, level});
    for (int r = 0; r < height; ++r) {
      uint8_t* row = skin.Row(height + r);
      MaskBlendSpan(row, grey.data(), row, mask.Row(r), groups);
    }
  }
}

void BlendWindowBackground(const Bitmap& scene, const Bitmap& skin, int x, int y, Bitmap& out) {
  if (out.empty()) return;
  out.Fill(0, 0, 0);
  CopyRect(scene, x, y, out.width(), out.height(), out, 0, 0);
  if (skin.width() < out.width() || skin.height() / 2 < out.height()) return;
  // The blend reads whole groups of the scene row from column x, so it runs only over the
  // rows and columns that lie inside the scene.
  if (x < 0 || y < 0) return;
  // At x 700 in an 800-pixel scene, a 200-pixel window blends 100 pixels: 37 groups, 296 of 300
  // bytes.
  const int64_t scene_pixels = std::min<int64_t>(out.width(), int64_t{scene.width()} - x);
  if (scene_pixels <= 0) return;
  const size_t groups = GroupsOf(scene_pixels);
  for (int r = 0; r < out.height(); ++r) {
    const uint8_t* under = scene.Row(y + r);
    if (under == nullptr) break;
    MaskBlendSpan(under + static_cast<size_t>(x) * 3, skin.Row(r), out.Row(r),
                  skin.Row(out.height() + r), groups);
  }
}

void DimFrame(const Bitmap& scene, int alpha2, Bitmap& dimmed) {
  // An alpha2 of 100 gives factor 155, turning byte 200 into 121.
  ScaleFrame(scene, dimmed, 255 - std::clamp(alpha2, 0, 255));
}

void CopyRect(const Bitmap& from, int sx, int sy, int width, int height, Bitmap& to, int dx,
              int dy) {
  // Clip in 64 bits: positions and sizes come from the game's configuration.
  int64_t left = 0, top = 0, right = width, bottom = height;
  // The bounds are offsets shared by both rectangles, so a cut on one side moves the other too: sx
  // -10 with dx 0 starts at left 10, putting source column 0 in target column 10.
  left = std::max({left, -int64_t{sx}, -int64_t{dx}});
  top = std::max({top, -int64_t{sy}, -int64_t{dy}});
  right = std::min({right, int64_t{from.width()} - sx, int64_t{to.width()} - dx});
  bottom = std::min({bottom, int64_t{from.height()} - sy, int64_t{to.height()} - dy});
  if (left >= right || top >= bottom) return;
  const size_t bytes = static_cast<size_t>(right - left) * 3;
  for (int64_t r = top; r < bottom; ++r) {
    const uint8_t* src = from.Pixel(static_cast<int>(sx + left), static_cast<int>(sy + r));
    uint8_t* dst = to.Pixel(static_cast<int>(dx + left), static_cast<int>(dy + r));
    std::memmove(dst, src, bytes);
  }
}

}  // namespace qe
