// Repainting the scene view.
#include "shell/main.h"

namespace qe {

void TForm1::PBPaint() {
  // The mode's screen says what the view shows: usually the display frame; the scene without
  // the window while the player hides it; a screen that draws the surface itself shows that.
  // The config screen covers the scene (and a running loop animation) with the display frame.
  const PaintSource source =
      run.configScreenOpen ? PaintSource::kDisplayFrame : screens.Mode(run.idleMode).Paint();
  switch (source) {
    case PaintSource::kDisplayFrame:
      // In the story a running loop animation's current frame stands for the display frame.
      ShowFrame(run.configScreenOpen ? frames.display : ShownFrame());
      break;
    case PaintSource::kSceneFrame:
      ShowFrame(frames.scene);
      break;
    case PaintSource::kSelf:
      break;
  }
  ApplyVolumes();
  // A music start that waits for the first paint moves on to its timer countdown here, once
  // the music keeps such a wait.
}

}  // namespace qe
