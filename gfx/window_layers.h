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
  // What was drawn straight onto the window over the display frame and must come off it before
  // the display frame is composed again (the comic symbol of the effects).
  void AddWindowCleanup(Painter cleanup) { cleanups_.push_back(std::move(cleanup)); }
  void CleanWindow() const {
    for (const Painter& cleanup : cleanups_) cleanup();
  }

 private:
  std::vector<Painter> painters_;
  std::vector<Painter> cleanups_;
};

// The display frame: the scene, then every window layer over it.
void ComposeDisplayFrame(const Bitmap& scene, Bitmap& display, const WindowLayers& layers);

}  // namespace qe
