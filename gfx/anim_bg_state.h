// The background loop animation ("bg_anim") held by the engine object: up to 32 full-screen
// frame slots, each with the area under the message window without the window (clean copy)
// and with it (window copy), the sequence of slots it cycles and its rate in idle ticks.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/anim_bg_args.h"
#include "gfx/bitmap.h"

namespace qe {

struct BgAnimSlot {
  Bitmap frame;       // 800 x 600
  Bitmap clean;       // the frame's area under the message window, without the window
  Bitmap windowCopy;  // the same area with the message window drawn on it
  std::string name;   // the picture loaded into the slot (empty in offset mode)
};

struct BgAnimState {
  // Created on first use and kept; their number only grows (and falls to 0 on a release in
  // the memory-saving mode).
  std::vector<BgAnimSlot> slots;
  int frameCount = 0;  // 0: no loop animation runs
  std::array<uint8_t, kBgAnimSequenceMax> sequence{};
  int length = 0;
  int position = 0;  // in the sequence
  int current = 0;   // the slot shown
  int rate = 1;      // idle ticks per frame
  bool offsetMode = false;

  bool running() const { return frameCount != 0; }
  // The slots in use while it runs: the frames the message window and the text are drawn on.
  int slotsInUse() const {
    return frameCount < static_cast<int>(slots.size()) ? frameCount
                                                       : static_cast<int>(slots.size());
  }
};

}  // namespace qe
