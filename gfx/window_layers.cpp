// The display frame from the scene and the window layers over it.
#include "gfx/window_layers.h"

#include "gfx/scene.h"

namespace qe {

void ComposeDisplayFrame(const Bitmap& scene, Bitmap& display, const WindowLayers& layers) {
  CopyFrame(scene, display);
  layers.Paint();
}

}  // namespace qe
