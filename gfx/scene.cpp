/*
 * Builds a frame by painting layers over one another, and filters a scene in place. ComposeScene
 * starts from the background, then walks the layout's positions in drawing order, sending a plain
 * name to its cached image and mask and a "#" name to the caller's drawer. The overlay is painted
 * before or after that walk, so the order of the calls alone decides what covers what.
 */
#include "gfx/scene.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qe {

void CopyFrame(const Bitmap& from, Bitmap& to) {
  // The self check matters because memcpy must not be given overlapping ranges.
  if (&from == &to || from.empty() || from.width() != to.width() || from.height() != to.height()) {
    return;
  }
  std::memcpy(to.data(), from.data(), static_cast<size_t>(from.stride()) * from.height());
}

void DrawCachedSprite(Bitmap& dest, const Bitmap& image, const Bitmap& mask, int centre_x, int y) {
  // Integer division puts the odd pixel on the right: a width of 101 at centre 400 starts at 350.
  DrawMaskedSprite(dest, image, mask, centre_x - image.width() / 2, y);
}

void DrawOverlay(Bitmap& scene, const Bitmap& overlay, int x, int y, int opacity,
                 BlendWeight& weight) {
  if (overlay.empty()) return;
  if (opacity == 0) {
    DrawSideMaskedSprite(scene, x, y, overlay);
    return;
  }
  // Constant opacity: the part of each row that lies in the scene, in whole groups.
  const int64_t left = std::max<int64_t>(x, 0);
  // The sum is taken in 64 bits so that an x near the int limit, which comes from a script
  // variable, cannot overflow.
  const int64_t right = std::min<int64_t>(int64_t{x} + overlay.width(), scene.width());
  if (left >= right) return;
  // Rounds down to whole groups: x = -10 with a width of 100 leaves 90 pixels, or 270 bytes,
  // giving 33 groups of 8, so the last 6 bytes keep the scene's pixels.
  const size_t groups = static_cast<size_t>((right - left) * 3 / kBlendGroupBytes);
  const int column = static_cast<int>(left - x);
  for (int row = 0; row < overlay.height(); ++row) {
    const int64_t sy = int64_t{y} + row;
    if (sy < 0 || sy >= scene.height()) continue;
    uint8_t* out = scene.Pixel(static_cast<int>(left), static_cast<int>(sy));
    BlendSpanWith(weight, out, overlay.Pixel(column, row), out, groups, opacity);
  }
}

void ComposeScene(FrameSet& frames, const SpriteLayout& layout, const SceneSettings& settings,
                  BlendWeight& weight, const CompositeDrawer& composite) {
  Bitmap& scene = frames.scene;
  CopyFrame(frames.background, scene);
  auto overlay = [&] {
    DrawOverlay(scene, frames.overlayImage, settings.overlayX, settings.overlayY,
                settings.overlayOpacity, weight);
  };
  if (settings.overlayShown && settings.overlayOrder == 0 && !settings.pastScreen) overlay();
  const int first = LayoutVariableOffset(layout.count);
  for (int k : SpriteDrawOrder(layout.count, settings.swap)) {
    const std::string& name = layout.names[k];
    if (name.empty()) continue;
    const int x = settings.centreX[first + k];
    // The layout's count selects where its run of coordinates starts, so k alone is not a valid
    // index here.
    const int y = settings.topY[first + k];
    if (name[0] == '#') {
      // The four-position layout has no composite sprites: its "#" positions draw nothing.
      if (layout.count <= 3 && composite) composite(name.substr(1), x, y);
      continue;
    }
    const int slot = layout.slots[k];
    if (slot < 0 || slot >= kSpriteSlots) continue;
    DrawCachedSprite(scene, frames.spriteImage[slot], frames.spriteMask[slot], x, y);
  }
  if (settings.overlayShown && settings.overlayOrder == 1 && !settings.pastScreen) overlay();
}

void ApplySceneFilter(Bitmap& scene, int filter, int level) {
  const int w = scene.width();
  const int h = scene.height();
  switch (filter) {
    case 1:
      for (int y = 0; y < h; ++y) {
        uint8_t* row = scene.Row(y);
        for (int i = 0; i < w * 3; ++i) {
          // Level 16 leaves the byte unchanged and level 8 halves it: 200 * 8 >> 4 = 100.
          row[i] = static_cast<uint8_t>((int64_t{level} * row[i]) >> 4);
        }
      }
      break;
    case 2:
    case 3:
      for (int y = 0; y < h; ++y) {
        uint8_t* p = scene.Row(y);
        for (int x = 0; x < w; ++x, p += 3) {
          const int g = (p[0] + p[1] + p[2]) / 3;
          if (filter == 2) {
            // The channels get a quarter, three quarters and all of the average: bytes 30, 60, 90
            // average 60 and become 15, 45, 60.
            p[0] = static_cast<uint8_t>(g >> 2);
            p[1] = static_cast<uint8_t>((3 * g) >> 2);
            p[2] = static_cast<uint8_t>(g);
          } else {
            p[0] = p[1] = p[2] = static_cast<uint8_t>(g);
          }
        }
      }
      break;
    case 4:
      // Pixel (x, y) changes places with (w-1-x, h-1-y): the first half of the pixels in
      // reading order each swap with their mirror in the second half.
      for (int y = 0; y < (h + 1) / 2; ++y) {
        const int my = h - 1 - y;
        // With an odd height the middle row is its own mirror, so only its left half is walked; a
        // full walk would swap every pair back.
        const int xs = y == my ? w / 2 : w;
        for (int x = 0; x < xs; ++x) {
          uint8_t* a = scene.Pixel(x, y);
          uint8_t* b = scene.Pixel(w - 1 - x, my);
          for (int c = 0; c < 3; ++c) std::swap(a[c], b[c]);
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace qe
