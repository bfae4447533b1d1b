// The quick buttons' pictures held by the engine object: the button images, the backgrounds
// saved when the message window composes its own, the pictures last built from them, and the
// button the pointer was last over.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "gfx/bitmap.h"

namespace qe {

struct QuickButtonState {
  Bitmap buttons;       // "sys_qbtn": cells left, weights right; rows by state
  Bitmap hideButton;    // "sys_qbtn2"
  Bitmap autoBar;       // "sys_autobar": colour left, weights right
  Bitmap autoTick;      // "sys_auto": one speed tick
  Bitmap columnSaved;   // the window background under the column
  Bitmap hideSaved;     // the window background under the hide button
  Bitmap autoBarSaved;  // the scene under the auto bar
  Bitmap column;        // the pictures last drawn
  Bitmap hide;
  Bitmap autoBarDrawn;
  int hovered = 0;  // the code the last hover found (0: none)
  // What the last drawing showed (the twelve states, the auto speed, the window shown): a
  // refresh that would show the same leaves the screen alone. Unknown after new backgrounds.
  std::optional<std::array<int32_t, 14>> drawn;
};

}  // namespace qe
