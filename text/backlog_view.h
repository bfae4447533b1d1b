// The backlog view's layout: which stored lines the 29 rows show at a scroll offset, where the
// thumb sits, how the arrows, the bar and the wheel move the offset, and which part of the
// screen a point falls on. The drawing itself is the engine's (text/backlog_screen.cpp).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "text/backlog_store.h"

namespace qe {

constexpr int kBacklogRows = 29;
constexpr int kBacklogTextX = 80;
constexpr int kBacklogTextY = 10;
constexpr int kBacklogRowPitch = 19;
constexpr int kBacklogButtonY = 3;  // the voice button's top, above its row's text
constexpr int kBacklogBarX = 680;
constexpr int kBacklogBarY = 10;
constexpr int kBacklogThumbX = 684;
constexpr int kBacklogUpArrowY = 10;
constexpr int kBacklogDownArrowY = 564;
constexpr int kBacklogArrowRows[2] = {0, 554};  // first bar row of the up and down arrow cells
constexpr int kBacklogArrowCellHeight = 18;
constexpr int kBacklogBarColumnWidth = 32;

// One visible row: the text written there, or a voice line's button and voice.
struct BacklogRow {
  std::string text;
  std::string voice;  // set for a voice line ("@name") in any row but the first
  bool button = false;
};

// The rows shown at scroll offset `scroll` (lines back from the newest), oldest first: the
// newest 29 lines at 0. A voice line is not written; in the first row it shows nothing at all,
// since its button would sit above the view.
std::vector<BacklogRow> VisibleBacklogRows(const BacklogStore& log, int scroll);

// The largest offset: 0 while everything fits.
int MaxBacklogScroll(int count);
// The thumb's top for `count` lines at `scroll`; -1 when every line fits (no thumb).
int BacklogThumbY(int count, int scroll);
// The offset for a press (grab 30) or a drag (grab 40) of the bar at y.
int BacklogScrollFromBar(int count, int y, int grab);
// An arrow moves 2 lines, a wheel turn 4; positive goes back to older lines.
int ScrollBacklogBy(int count, int scroll, int lines);

enum class BacklogSpot { kNone, kUpArrow, kDownArrow, kBar, kText };
// Where a press at (x, y) lands.
BacklogSpot BacklogPressSpot(int x, int y);
// The row a hover at (x, y) is over (the hover column is narrower than the press column), or
// -1.
int BacklogHoverRow(int x, int y);
// The row of a press on the text column.
int BacklogRowAt(int y);

}  // namespace qe
