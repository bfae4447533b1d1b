// Where things are on the recollection screen, what lies under a point, and how a section of
// the list fills the cells of its three columns.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "modes/recollection/recollection_list.h"

namespace qe {

// The list: three columns of cells 166 x 15 from (25, 155); 23 rows are in view, and a section
// that needs more rows scrolls.
constexpr int kListCells = 150;
constexpr int kListColumns = 3;
constexpr int kListX = 25;
constexpr int kListY = 155;
constexpr int kListCellWidth = 166;
constexpr int kListCellHeight = 15;
constexpr int kListRight = 522;   // inclusive
constexpr int kListBottom = 499;  // inclusive
constexpr int kListRowsShown = (kListBottom - kListY + 1) / kListCellHeight;

// The record panel and its entries.
constexpr int kPanelX = 568;
constexpr int kPanelY = 155;
constexpr int kPanelWidth = 208;
constexpr int kPanelHeight = 348;
constexpr int kPanelRowHeight = 14;
constexpr int kPanelHoverRight = 767;   // inclusive
constexpr int kPanelHoverBottom = 504;  // inclusive
constexpr int kRecordEntriesShown = 25;

// The slot buttons, the name and the preview box.
constexpr int kSlotButtonsX = 72;
constexpr int kSlotButtonsY = 514;
constexpr int kSlotButtonWidth = 44;
constexpr int kSlotButtonHeight = 43;
constexpr int kNameX = 84;
constexpr int kNameY = 564;
constexpr int kNameAreaY = 562;
constexpr int kNameAreaWidth = 316;
constexpr int kNameAreaHeight = 21;
constexpr int kPreviewX = 618;
constexpr int kPreviewY = 18;
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;
constexpr int kDragLabelWidth = 160;
constexpr int kDragLabelHeight = 16;

// The sub-tab plates: a 26-pixel column of 70-pixel cells at (519, 159).
constexpr int kSubTabX = 519;
constexpr int kSubTabY = 159;
constexpr int kSubTabWidth = 26;
constexpr int kSubTabHeight = 70;

// Hover codes: 0 nothing; list cell c is c + 1 (so cell 0 is told from nothing, as the drag
// source tells it); 200 + i record entry i; 300 + b button b; 400 + k slot button k.
constexpr int kHoverNone = 0;
constexpr int kHoverEntry = 200;
constexpr int kHoverButton = 300;
constexpr int kHoverSlot = 400;

struct ScreenRect {
  int x, y, width, height;
};

// Tab k's area (y 68..142); tab 2 is ten pixels wider than the others.
ScreenRect TabRect(int k);
// The tab under (x, y), tested in ascending order, or -1.
int TabAt(int x, int y);
// The sub-tab cell under (x, y) of a tab with `count` sub-tabs (shown only when count > 1), or -1.
int SubTabAt(int x, int y, int count);
// The list cell in view under (x, y), counted from the first row in view, or -1.
int ListCellAt(int x, int y);
// The record row under (x, y) (0..24), or -1.
int RecordRowAt(int x, int y);
// Buttons 1 exit, 2 play the record, 3 clear it, 7 rename it (4 to 6 have no area).
ScreenRect ButtonRect(int b);
int ButtonAt(int x, int y);
// The slot button under (x, y), 0..9, or -1.
int SlotButtonAt(int x, int y);
// The top-left of list cell n with the list scrolled down by `scrollRows` rows.
ScreenRect ListCellRect(int n, int scrollRows);

// What a section shows: for each cell the list line of the scene it holds (0: none), the
// headings to draw, and how many cells the section uses.
struct SectionLayout {
  struct Item {
    int cell;
    int32_t line;
    bool heading;
  };
  std::array<int32_t, kListCells> slotMap{};
  std::vector<Item> items;
  int cellsUsed = 0;
  int Rows() const { return (cellsUsed + kListColumns - 1) / kListColumns; }
};

// Lays out the lines after the header at `headerLine` (up to 149 lines or the next header). A
// heading starts a row and, when its bit is set, shows its text there; a heading with text
// keeps its row either way. A scene takes one cell, shown only when its bit is set.
SectionLayout LayOutSection(const RecollectionList& list, int32_t headerLine,
                            const std::function<bool(int32_t)>& unlocked);

// The rows a list of `rows` rows may be scrolled down by.
int MaxScrollRows(int rows);

}  // namespace qe
