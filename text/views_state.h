// The state of the three screens that look back or away: the backlog view, the scene rewind
// and the boss screen. Each exists only while its screen is up, but for what the backlog keeps
// for its next opening.
#pragma once
#include <array>
#include <string>

#include "gfx/bitmap.h"
#include "text/backlog_view.h"
#include "text/kept_text_rows.h"

namespace qe {

struct BacklogViewState {
  bool open = false;
  int scroll = 0;                                // lines back from the newest
  std::array<std::string, kBacklogRows> voices;  // the voice of each visible row, if any
  int hoveredArrow = 0;                          // 0 none, 1 up, 2 down
  int hoveredRow = -1;
  int drag = 0;  // 0 none, 1 up arrow pressed, 2 down arrow pressed, 3 dragging the thumb
  Bitmap savedDisplay;
  Bitmap background;  // the darkened scene with the bar
  Bitmap bar, thumb, button, buttonHover;
};

struct RewindState {
  int step = 0;   // pages back from the newest snapshot; 0 while no rewind runs
  int slot = -1;  // the snapshot shown
  bool novelBefore = false;
};

struct BossScreenState {
  bool shown = false;
  Bitmap savedDisplay;
};

struct ViewsState {
  BacklogViewState backlog;
  // The backlog's rows as rendered, kept from one opening to the next.
  KeptTextRows backlogRows;
  RewindState rewind;
  BossScreenState boss;
};

}  // namespace qe
