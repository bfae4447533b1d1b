// The layers the compositor lays over the scene in the display frame. gfx draws the scene; what
// lies over it belongs to the folders above (text/: the message window), which add their
// painters once, when the engine is created.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "gfx/bitmap.h"

namespace qe {

class WindowLayers {
 public:
  using Painter = std::function<void()>;
  // Painters draw into the display frame in the order they were added.
  void Add(Painter painter) { painters_.push_back(std::move(painter)); }
  void Paint() const {
    for (const Painter& paint : painters_) paint();
  }

 private:
  std::vector<Painter> painters_;
};

// The display frame: the scene, then every window layer over it.
void ComposeDisplayFrame(const Bitmap& scene, Bitmap& display, const WindowLayers& layers);

}  // namespace qe
