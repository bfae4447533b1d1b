// The message window's pictures and drawing state, held by the engine object: the tinted
// skin, the window background with its cached copy, the name plate's background and work
// picture, the name-plate images, the click-wait strip with its cell and where the icon is,
// and the frame saved while the player hides the window.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/bitmap.h"
#include "text/page_layout.h"

namespace qe {

// Name-plate images are numbered from 1 to this.
constexpr int kNamePlateImageMax = 59;

struct WindowState {
  Bitmap skin;                 // "sys_tw": colour in the upper half, opacity in the lower half
  Bitmap tintMask;             // "sys_tw1": weight of the player's tint
  Bitmap background;           // the scene under the window blended with the skin
  Bitmap backgroundCache;      // valid while the scene has not changed (gfx.layers)
  Bitmap namePlateBackground;  // the window background under the name plate
  Bitmap namePlateWork;        // the plate with the name drawn on it
  std::vector<Bitmap> namePlateImages;  // "np01", "np02", ... as far as they exist
  Bitmap clickWaitStrip;                // "sys_clickw": the icon's frames, their weights below
  Bitmap clickWaitCell;
  int64_t clickWaitTick = 0;
  bool clickWaitShown = false;
  ScreenPoint clickWaitAt;  // where the icon was drawn, for the erase
  Bitmap hiddenFrame;       // the display frame while the player hides the window
};

}  // namespace qe
