// The state of the screen effects held by the engine object: the comic symbol's pictures,
// created at its first use and kept for the run, and its mode and shown flag.
#pragma once
#include <cstdint>

#include "gfx/bitmap.h"

namespace qe {

struct SymbolState {
  Bitmap picture;     // image in the left half, mask in the right half
  Bitmap under;       // the scene under the symbol
  Bitmap withSymbol;  // that scene with the symbol drawn on it
  Bitmap clean;       // a clean copy of the scene under it
  bool shown = false;
  int32_t mode = 0;  // 0 shown once, 1 also in the display frame, 2 blinking
};

struct EffectState {
  SymbolState symbol;
};

}  // namespace qe
