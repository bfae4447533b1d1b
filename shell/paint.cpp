// Repainting the scene view.
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kIdleModeWindowHidden = 1;
constexpr int kIdleModeTitleScreen = 4;

}  // namespace

void TForm1::PBPaint() {
  // With the message window hidden by the player the scene shows without it; a title-unique
  // screen paints itself (it arrives with those screens); otherwise the display frame.
  if (run.idleMode == kIdleModeTitleScreen) return;
  ShowFrame(run.idleMode == kIdleModeWindowHidden ? frames.scene : frames.display);
}

}  // namespace qe
