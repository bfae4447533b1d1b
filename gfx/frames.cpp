#include "gfx/frames.h"

#include "platform/window.h"

namespace qe {

namespace {

constexpr int kSpriteWidth = 200;

// The start-up sizes are constants within the picture limit, so creating them cannot fail.
static_assert(BitmapSizeProblem(kSceneWidth, kSceneHeight) == nullptr);
static_assert(BitmapSizeProblem(kSpriteWidth, kSceneHeight) == nullptr);

}  // namespace

void FrameSet::Create() {
  for (Bitmap* frame : {&background, &scene, &display, &previous, &work, &ruleImage, &overlayImage,
                        &dimmed, &black, &partsImage, &spare}) {
    static_cast<void>(frame->Resize(kSceneWidth, kSceneHeight));
  }
  for (int i = 0; i < kSpriteSlots; ++i) {
    static_cast<void>(spriteImage[i].Resize(kSpriteWidth, kSceneHeight));
    static_cast<void>(spriteMask[i].Resize(kSpriteWidth, kSceneHeight));
  }
}

}  // namespace qe
