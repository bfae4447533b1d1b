// Repainting the scene view.
#include "shell/main.h"

namespace qe {

void TForm1::PBPaint() {
  // With the message window hidden by the player the scene shows without it; a title-unique
  // screen paints itself (it arrives with those screens); otherwise the display frame.
  if (run.idleMode != idle::kTitleScreen) {
    ShowFrame(run.idleMode == idle::kWindowHidden ? frames.scene : frames.display);
  }
  ApplyVolumes();
  // A music start that waits for the first paint moves on to its timer countdown here, once
  // the music keeps such a wait.
}

}  // namespace qe
