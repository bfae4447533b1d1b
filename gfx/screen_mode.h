// The screen modes: a window, full screen at 800x600, or a borderless window at the desktop's
// top-left corner ("SMode" 0, 1 and 2). Entering lays the window out for full screen and, in
// mode 1, asks the display for the 800x600 mode; leaving undoes both. The logic works over the
// window interface and relies only on the success of its display-mode steps.
#pragma once

#include "platform/window.h"

namespace qe {

// "SMode".
constexpr int kWindowMode = 0;
constexpr int kFullScreenMode = 1;
constexpr int kCornerMode = 2;

struct ScreenModeState {
  int fullScreen = 0;  // 1 while the display runs at 800x600 for the engine, else 0
  // The window is laid out for full screen: no border, at (0, 0), the scene at the top of the
  // client area and the toolbar strip hidden (shown only while the pointer is near the top).
  bool borderless = false;
  bool stripShown = true;
  // The window's place and client size before it was laid out for full screen.
  Point savedPosition;
  Size savedClientSize;
};

// The depths tried for the 800x600 display mode, in order.
constexpr int kFullScreenDepths[] = {24, 32, 16};

// Switches to screen mode `smode`; nothing when the display is already switched or `smode` is
// the window. A display that refuses leaves the window as it was, silently.
void EnterScreenMode(Window& window, ScreenModeState& state, int smode);
// Back to the window when the display is switched; nothing otherwise.
void LeaveScreenMode(Window& window, ScreenModeState& state);
// In the full-screen layout the toolbar strip shows while the pointer is at scene point
// (x, y) in the scene's top-left area.
void ShowStripNearPointer(Window& window, ScreenModeState& state, int x, int y);

}  // namespace qe
