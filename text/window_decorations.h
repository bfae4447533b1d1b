// What the message window asks of the decorations drawn on it: the quick buttons, which
// settings/ draws and installs once, when the engine is created. Until then the window carries
// none.
#pragma once
#include <functional>
#include <utility>

namespace qe {

class WindowDecorations {
 public:
  void Install(std::function<void()> saveBackgrounds, std::function<void(int)> draw,
               std::function<void()> refresh) {
    saveBackgrounds_ = std::move(saveBackgrounds);
    draw_ = std::move(draw);
    refresh_ = std::move(refresh);
  }
  // The window composed a new background: the decorations keep what lies under them.
  void SaveBackgrounds() const {
    if (saveBackgrounds_) saveBackgrounds_();
  }
  // Target 0 draws into the display frame, 1 also onto the window and into the window
  // background, 2 into the window background only.
  void Draw(int target) const {
    if (draw_) draw_(target);
  }
  // What they show may have changed: drawn again where they stand.
  void Refresh() const {
    if (refresh_) refresh_();
  }

 private:
  std::function<void()> saveBackgrounds_;
  std::function<void(int)> draw_;
  std::function<void()> refresh_;
};

}  // namespace qe
