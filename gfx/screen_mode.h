// The screen mode state of the engine: whether the engine has switched the display to
// 800x600 for full screen. Entering and leaving full screen change it; until they exist the
// engine always plays in a window.
#pragma once

namespace qe {

struct ScreenModeState {
  int fullScreen = 0;  // 1 while the display runs at 800x600 for the engine, else 0
};

}  // namespace qe
