// Recollection mode's state held by the engine object: the list read at start-up (for the
// whole run), and the screen's state while it is open (idle mode 8) or a scene replayed from
// it runs.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "modes/recollection/recollection_layout.h"
#include "modes/recollection/recollection_list.h"
#include "modes/recollection/recollection_record_edit.h"
#include "script/call_stack.h"

namespace qe {

struct RecollectionDrag {
  // 0 none; list cell c as c + 1; record entry i as 200 + i.
  int source = 0;
  int32_t line = 0;
  int grabX = 0;  // the pointer's offset from the label's top-left
  int grabY = 0;
  int labelX = 0;  // where the label was last drawn
  int labelY = 0;
  bool labelShown = false;
};

struct RecollectionPreviewState {
  bool running = false;
  int countdown = 0;
  std::vector<std::string> lines;
  size_t position = 0;
};

// Where the script that entered the screen goes on: its name, read position and calls.
struct RecollectionReturnPoint {
  std::string name;
  int32_t readPos = 0;
  CallStack calls;
};

struct RecollectionState {
  RecollectionList list;

  // The screen's pictures and working pictures.
  Bitmap screen;      // "ss_kaiso"
  Bitmap lit;         // "ss_kaiso2": every control highlighted
  Bitmap plates;      // "ss_kaiso_p": sub-tab plates, normal and selected columns
  Bitmap panel;       // the record panel, 208 x 348
  Bitmap dragLabel;   // 160 x 16
  Bitmap thumbnail;   // 160 x 120
  Bitmap previewBox;  // 160 x 120: the scene frame scaled down

  int tab = 0;
  std::array<int, kRecollectionTabs> subTab{};
  int slot = 0;
  int scrollRows = 0;  // rows of the list scrolled past
  SectionLayout layout;
  int hover = kHoverNone;
  RecollectionDrag drag;
  int doubleClickTicks = 0;
  RecollectionPreviewState preview;
  RecollectionReturnPoint returnPoint;
  RecordLines playlist{};
  int playPosition = 0;
};

}  // namespace qe
