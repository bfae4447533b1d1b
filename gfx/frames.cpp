#include "gfx/frames.h"

#include "platform/window.h"

namespace qe {

void FrameSet::Create() {
  for (Bitmap* frame : {&background, &scene, &display, &previous, &work, &ruleImage, &overlayImage,
                        &dimmed, &black, &partsImage, &spare}) {
    frame->Resize(kSceneWidth, kSceneHeight);
  }
  for (int i = 0; i < kSpriteSlots; ++i) {
    spriteImage[i].Resize(200, kSceneHeight);
    spriteMask[i].Resize(200, kSceneHeight);
  }
}

}  // namespace qe
