// Moving the pointer over a window-mode select with the Up and Down keys.
#pragma once
#include <optional>

#include "platform/window.h"

namespace qe {

// The plates of a select as the keys see them.
struct SelectPlates {
  int count = 0;     // choices shown
  int hovered = -1;  // the highlighted choice, -1 for none
  int left = 0;      // the plates' left edge and width
  int width = 0;
  int firstTop = 0;  // top of the first plate
  int pitch = 0;     // SELECT_Y_PITCH
};

// The scene point the pointer moves to for Up (`up`) or Down: onto the previous choice (the
// first when none or the first is highlighted) or the next one (the last when none or the
// last is), near the right end of its plate. Nothing without choices.
std::optional<Point> SelectKeyTarget(const SelectPlates& plates, bool up);

}  // namespace qe
