// Building the scene frame from the layers, and the scene filters. Pure functions over the
// frames; the engine reads the system variables into SceneSettings at every composition.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gfx/frames.h"
#include "gfx/layers.h"
#include "gfx/mmx.h"

namespace qe {

struct SceneSettings {
  bool overlayShown = false;          // S35 = 1
  int overlayOrder = 0;               // S20: 0 below the sprites, 1 above, anything else not drawn
  int overlayX = 0;                   // S21
  int overlayY = 0;                   // S22
  int overlayOpacity = 0;             // S23: 0 the picture's own side mask, else constant opacity
  bool swap = false;                  // S24
  bool pastScreen = false;            // the backlog shows an earlier screen: no overlay
  std::array<int32_t, 10> centreX{};  // S80-S89
  std::array<int32_t, 10> topY{};     // S90-S99
};

// Draws a composite sprite ("#" name) at a position's centre x and top y.
using CompositeDrawer = std::function<void(const std::string& name, int x, int y)>;

// Background, overlay and sprites into frames.scene.
void ComposeScene(FrameSet& frames, const SpriteLayout& layout, const SceneSettings& settings,
                  BlendWeight& weight, const CompositeDrawer& composite);

// Draws a cached sprite with its left edge at centre x minus half its width.
void DrawCachedSprite(Bitmap& dest, const Bitmap& image, const Bitmap& mask, int centre_x, int y);

// The overlay at (x, y): with opacity 0 a sprite whose mask is the picture's right half,
// otherwise each row blended in whole groups of 8 bytes at that opacity; clipped to `scene`.
void DrawOverlay(Bitmap& scene, const Bitmap& overlay, int x, int y, int opacity,
                 BlendWeight& weight);

// S11: 1 darken to level/16 (S13), 2 sepia, 3 grey, 4 turned by 180 degrees, other none.
void ApplySceneFilter(Bitmap& scene, int filter, int level);

// Copies a whole picture of the same size (nothing when the sizes differ).
void CopyFrame(const Bitmap& from, Bitmap& to);

}  // namespace qe
