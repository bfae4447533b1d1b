/*
 * Turns points into tabs, cells, rows and buttons, turns numbers back into rectangles, and assigns
 * the lines of a section to cells. Nothing is stored between calls; the result depends on the
 * arguments and the fixed coordinates. LayOutSection numbers cells from the top of the section,
 * and ListCellRect takes such a number with the scroll offset. ListCellAt answers with a cell
 * counted from the first row in view, so its caller has to add three cells per scrolled row.
 */
#include "modes/recollection/recollection_layout.h"

#include <algorithm>

namespace qe {

namespace {

constexpr int kTabTop = 68;
constexpr int kTabBottom = 143;  // exclusive
constexpr int kTabLeft[kRecollectionTabs] = {18, 135, 252, 369, 486};
constexpr int kTabRight[kRecollectionTabs] = {133, 250, 377, 484, 601};  // exclusive

// The right and bottom edges lie outside, so the empty rectangle returned for an unknown tab or
// button contains no point.
bool Inside(int x, int y, const ScreenRect& r) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

ScreenRect TabRect(int k) {
  if (k < 0 || k >= kRecollectionTabs) return {0, 0, 0, 0};
  return {kTabLeft[k], kTabTop, kTabRight[k] - kTabLeft[k], kTabBottom - kTabTop};
}

int TabAt(int x, int y) {
  // Tabs 2 and 3 overlap at x 369 to 376, and the ascending order gives that strip to tab 2.
  for (int k = 0; k < kRecollectionTabs; ++k) {
    if (Inside(x, y, TabRect(k))) return k;
  }
  return -1;
}

int SubTabAt(int x, int y, int count) {
  if (count <= 1) return -1;
  if (x < kSubTabX || x >= kSubTabX + kSubTabWidth) return -1;
  if (y < kSubTabY || y >= kSubTabY + kSubTabHeight * count) return -1;
  return (y - kSubTabY) / kSubTabHeight;
}

int ListCellAt(int x, int y) {
  if (x < kListX || x > kListRight || y < kListY || y > kListBottom) return -1;
  // The point (200, 190) gives column 175 / 166 = 1 and row 35 / 15 = 2, so cell 1 + 3 * 2 = 7.
  return (x - kListX) / kListCellWidth + kListColumns * ((y - kListY) / kListCellHeight);
}

int RecordRowAt(int x, int y) {
  if (x < kPanelX || x > kPanelHoverRight || y < kPanelY || y > kPanelHoverBottom) return -1;
  return std::min((y - kPanelY) / kPanelRowHeight, kRecordEntriesShown - 1);
}

ScreenRect ButtonRect(int b) {
  switch (b) {
    case 1:
      return {561, 547, 110, 42};
    case 2:
      return {674, 547, 110, 42};
    case 3:
      return {674, 504, 103, 30};
    case 7:
      return {410, 559, 101, 28};
    default:
      return {0, 0, 0, 0};
  }
}

int ButtonAt(int x, int y) {
  for (int b = 1; b <= 7; ++b) {
    if (Inside(x, y, ButtonRect(b))) return b;
  }
  return 0;
}

int SlotButtonAt(int x, int y) {
  if (x < kSlotButtonsX || x >= kSlotButtonsX + 10 * kSlotButtonWidth) return -1;
  if (y < kSlotButtonsY || y >= kSlotButtonsY + kSlotButtonHeight) return -1;
  return (x - kSlotButtonsX) / kSlotButtonWidth;
}

// Rows scrolled out of view are not clipped: with one row scrolled, cell 7 lies at (191, 170) but
// cell 0 at y 140, above the list.
ScreenRect ListCellRect(int n, int scrollRows) {
  return {kListX + kListCellWidth * (n % kListColumns),
          kListY + kListCellHeight * (n / kListColumns - scrollRows), kListCellWidth,
          kListCellHeight};
}

SectionLayout LayOutSection(const RecollectionList& list, int32_t headerLine,
                            const std::function<bool(int32_t)>& unlocked) {
  SectionLayout out;
  // FindSection's -1 for a missing section ends here as an empty layout.
  if (headerLine < 0) return out;
  int n = 0;
  for (int32_t line = headerLine + 1;
       line < list.size() && line <= headerLine + kRecollectionSectionLines; ++line) {
    const RecollectionLineKind kind = list.Kind(line);
    if (kind == RecollectionLineKind::kSection) break;
    if (kind == RecollectionLineKind::kHeading) {
      // Rounds up to a row start: 4 becomes 6, while 3 stays 3. A bare "*" does just this and
      // takes no row of its own.
      n = (n + kListColumns - 1) / kListColumns * kListColumns;
      const bool hasText = list.text[static_cast<size_t>(line)].size() > 1;
      if (n < kListCells && hasText && unlocked(line)) out.items.push_back({n, line, true});
      if (hasText) n += kListColumns;
    } else {
      if (n < kListCells && unlocked(line) && list.IsScene(line)) {
        out.slotMap[static_cast<size_t>(n)] = line;
        out.items.push_back({n, line, false});
      }
      // A locked scene uses up its cell too, so the others keep their places when it is unlocked.
      ++n;
    }
  }
  // Headings can push n past the 150 cells; lines beyond them are not shown and must not add rows
  // to scroll to.
  out.cellsUsed = std::min(n, kListCells);
  return out;
}

int MaxScrollRows(int rows) {
  return std::max(0, rows - kListRowsShown);
}

}  // namespace qe
