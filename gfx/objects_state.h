// The script objects held by the engine object: 32 slots of stacked pictures (image above,
// mask below) with their work pictures, and the off-screen page of the "b_" sub-commands.
#pragma once
#include <array>

#include "gfx/bitmap.h"
#include "gfx/objects_args.h"

namespace qe {

struct ObjectSlot {
  bool loaded = false;
  Bitmap picture;  // the image in the top half, its mask in the bottom half
  Bitmap work;     // 24-bit, the picture's width and half its height
};

struct ObjectState {
  std::array<ObjectSlot, kObjectSlots> slots;
  Bitmap page;  // 800 x 600 while open
  bool pageOpen = false;
  // The start-up state: every slot empty and the page closed.
  void Reset() {
    for (ObjectSlot& s : slots) s = ObjectSlot();
    page.Clear();
    pageOpen = false;
  }
};

}  // namespace qe
