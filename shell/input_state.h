// The player's input state on the engine object: where the mouse was last seen, the story
// menu's flag, the wheel guard and the keys held for skipping and auto-advance.
#pragma once
#include "platform/window.h"

namespace qe {

struct InputState {
  // The last scene position a mouse event reported; the keys that stand for a click use it.
  // The pointer is moved in scene coordinates (Window::WarpPointer), so no screen offset is
  // kept.
  Point mouse;
  // Set by every move; the timer's quick-button hover reads and clears it.
  bool mouseMoved = false;
  // The story menu (right-click action 0) is open.
  bool popupOpen = false;
  // A wheel event is being handled; a nested one is dropped.
  bool wheelGuard = false;
  // Shift and Ctrl are down: the window system repeats a held key, and a repeat must not
  // toggle auto-advance or skipping again.
  bool shiftHeld = false;
  bool ctrlHeld = false;
  // "シーンスキップ" and "シーン選択に戻る" of the "終了" menu are shown (a replayed scene).
  bool replayEntriesShown = false;
};

}  // namespace qe
