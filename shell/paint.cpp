// Repainting the scene view and the player's input events.
#include <cstring>

#include "shell/main.h"

namespace qe {

void TForm1::PBPaint() {
  // The story shows the display frame; other modes choose their own source when they exist.
  uint8_t* surface = platform_.window.Surface();
  // Before the frames exist (a paint during start-up) there is nothing to show yet.
  if (frames.display.width() != kSceneWidth || frames.display.height() != kSceneHeight) return;
  for (int y = 0; y < kSceneHeight; ++y) {
    std::memcpy(surface + static_cast<size_t>(y) * kSceneStride, frames.display.Row(y),
                kSceneStride);
  }
  platform_.window.Present();
}

}  // namespace qe
