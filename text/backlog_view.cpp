/*
 * Turns a line count and a scroll offset into visible rows and a thumb position, and turns mouse
 * positions back into offsets and rows. It keeps no state: the offset is passed in and a new one
 * returned. Offsets count back from the newest line, so a larger one means older lines and a
 * higher thumb.
 */
#include "text/backlog_view.h"

#include <algorithm>

namespace qe {
namespace {

constexpr int kThumbBottom = 528;
constexpr int kThumbTravel = 498;
constexpr int kBarTravel = 514;

bool InArrowColumn(int x) {
  return x >= 681 && x <= 711;
}

}  // namespace

std::vector<BacklogRow> VisibleBacklogRows(const BacklogStore& log, int scroll) {
  const int count = std::clamp(log.count, 0, kBacklogLines);
  const int first =
      std::max(0, count - std::clamp(scroll, 0, MaxBacklogScroll(count)) - kBacklogRows);
  std::vector<BacklogRow> rows;
  for (int i = 0; i < kBacklogRows && first + i < count; ++i) {
    std::string line = BacklogLine(log, first + i);
    BacklogRow row;
    if (line.empty() || line[0] != '@') {
      row.text = std::move(line);
    } else if (i > 0) {
      row.voice = line.substr(1);
      row.button = true;
    }
    // A row is added even when it stays blank, so row i keeps matching line first + i.
    rows.push_back(std::move(row));
  }
  return rows;
}

int MaxBacklogScroll(int count) {
  return std::max(0, count - kBacklogRows);
}

int BacklogThumbY(int count, int scroll) {
  if (count <= kBacklogRows) return -1;
  // For 129 lines at scroll 50 this is 528 - 50 * 498 / 100 = 279.
  return kThumbBottom -
         std::clamp(scroll, 0, count - kBacklogRows) * kThumbTravel / (count - kBacklogRows);
}

int BacklogScrollFromBar(int count, int y, int grab) {
  const int along = std::clamp(y - grab, 0, kBarTravel);
  // The bar runs against the offset: its top gives the largest one, its bottom 0.
  return (kBarTravel - along) * MaxBacklogScroll(count) / kBarTravel;
}

int ScrollBacklogBy(int count, int scroll, int lines) {
  return std::clamp(scroll + lines, 0, MaxBacklogScroll(count));
}

BacklogSpot BacklogPressSpot(int x, int y) {
  if (InArrowColumn(x)) {
    if (y >= 10 && y <= 27) return BacklogSpot::kUpArrow;
    if (y >= 564 && y <= 583) return BacklogSpot::kDownArrow;
    if (y >= 28 && y <= 563) return BacklogSpot::kBar;
  }
  if (x >= kBacklogTextX && x < 360 && y >= 10 && y <= 560) return BacklogSpot::kText;
  return BacklogSpot::kNone;
}

int BacklogHoverRow(int x, int y) {
  if (x < kBacklogTextX || x >= 336 || y < 10 || y > 560) return -1;
  return BacklogRowAt(y);
}

int BacklogRowAt(int y) {
  return std::clamp((y - kBacklogTextY) / kBacklogRowPitch, 0, kBacklogRows - 1);
}

}  // namespace qe
