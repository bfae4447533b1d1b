/*
 * Moves the window between its own geometry and a borderless layout at the desktop corner, and
 * switches the display for full screen. Entering saves the geometry and lays the window out before
 * the display is touched, so a refused switch can be undone by the same restore that leaving uses.
 * ScreenModeState carries the saved geometry and flags from one call to the next.
 */
#include "gfx/screen_mode.h"

namespace qe {

namespace {

// The pointer area that shows the toolbar strip in the full-screen layout.
constexpr int kStripAreaWidth = 400;
constexpr int kStripAreaHeight = 30;

// Calls the window only on a change, so repeated requests for the same state cost nothing.
void SetStrip(Window& window, ScreenModeState& state, bool shown) {
  if (state.stripShown == shown) return;
  state.stripShown = shown;
  window.SetToolbarVisible(shown);
}

void LayOutForFullScreen(Window& window, ScreenModeState& state) {
  // The corner mode keeps the window laid out for full screen; entering again must not take
  // that layout for the window's own geometry.
  if (!state.borderless) {
    state.savedPosition = window.Position();
    state.savedClientSize = window.ClientSize();
  }
  state.borderless = true;
  window.SetBordered(false);
  window.Move(0, 0);
  window.SetSceneTop(0);
  SetStrip(window, state, false);
}

void RestoreWindowLayout(Window& window, ScreenModeState& state) {
  state.fullScreen = 0;
  // Clearing the flag lets the next entry save the window's geometry afresh.
  state.borderless = false;
  window.SetSceneTop(kToolbarHeight);
  SetStrip(window, state, true);
  window.SetBordered(true);
  window.SetClientSize(state.savedClientSize.width, state.savedClientSize.height);
  window.Move(state.savedPosition.x, state.savedPosition.y);
}

bool SwitchDisplay(Window& window) {
  // Depths are tried only once exclusive mode is held; the first one accepted ends the search.
  if (!window.SetExclusiveFullScreen()) return false;
  for (int bits : kFullScreenDepths) {
    if (window.SetDisplayMode(kSceneWidth, kSceneHeight, bits)) return true;
  }
  return false;
}

}  // namespace

void EnterScreenMode(Window& window, ScreenModeState& state, int smode) {
  if (state.fullScreen == 1 || smode == kWindowMode) return;
  LayOutForFullScreen(window, state);
  // Corner mode needs only the layout. fullScreen stays 0, so LeaveScreenMode ignores this mode.
  if (smode != kFullScreenMode) return;
  if (window.CreateDisplayMode()) {
    if (SwitchDisplay(window)) {
      state.fullScreen = 1;
      return;
    }
    // Reached when the display object exists but the switch failed; it is released before the
    // window layout is restored.
    window.ReleaseDisplayMode();
  }
  RestoreWindowLayout(window, state);
}

void LeaveScreenMode(Window& window, ScreenModeState& state) {
  if (state.fullScreen != 1) return;
  window.RestoreDisplayMode();
  window.ReleaseDisplayMode();
  RestoreWindowLayout(window, state);
}

void ShowStripNearPointer(Window& window, ScreenModeState& state, int x, int y) {
  if (!state.borderless) return;
  // The limits are exclusive: (399, 29) shows the strip, (400, 29) hides it.
  SetStrip(window, state, x < kStripAreaWidth && y < kStripAreaHeight);
}

}  // namespace qe
