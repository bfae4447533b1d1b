// The off-screen surfaces the engine keeps for the whole run.
#pragma once
#include <array>

#include "gfx/bitmap.h"

namespace qe {

constexpr int kSpriteSlots = 5;

struct FrameSet {
  Bitmap background;    // background picture or solid colour
  Bitmap scene;         // background, overlay and sprites
  Bitmap display;       // what the window shows
  Bitmap previous;      // the frame before the update in progress
  Bitmap work;          // scratch surface of transitions and effects
  Bitmap ruleImage;     // grey rule picture of the rule wipe
  Bitmap overlayImage;  // overlay picture (frame size until one is loaded)
  Bitmap dimmed;        // darkened scene behind full-screen text
  Bitmap black;         // all black
  Bitmap partsImage;    // picture of the parts loader (frame size until one is loaded)
  Bitmap spare;         // second scratch surface of the effects
  std::array<Bitmap, kSpriteSlots> spriteImage;
  std::array<Bitmap, kSpriteSlots> spriteMask;

  // Creates every surface at its start-up size, all black.
  void Create();
};

}  // namespace qe
