// The CG viewer's state on the engine object: the open view, its page pictures and plates, the
// hover fades, the full-screen CG and the point a replayed scene returns to.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "gfx/bitmap.h"
#include "modes/cg_viewer/view_definition.h"
#include "modes/cg_viewer/view_pages.h"
#include "script/call_stack.h"

namespace qe {

// Where a scene replayed from a scene list goes back to: the script that opened the view.
struct ViewReturnPoint {
  std::string script;
  int32_t readPos = 0;
  CallStack calls;
};

struct CgViewerState {
  bool open = false;  // a view was opened and not left (also while a scene replays)
  ViewDefinition view;
  ViewStatuses statuses;
  int page = 0;
  // The page pictures: normal, highlight, the highlight before plates were drawn.
  Bitmap normal, highlight, clean;
  // PLATE, PLATE2 and the PER_NUM digit strip; empty when not given or not found.
  Bitmap plate, plate2, perNum;
  std::array<int, kHitCodes> hover{};  // fade counters by hit code
  int hovered = 0;
  bool cgShown = false;
  bool busy = false;  // a CG is being shown (a tall one scrolls)
  int cgItem = 0;     // the item whose pictures are shown
  int cgEntry = 0;    // the next entry of its list to try
  int scroll = 0;     // 0 first showing, 1 scrolls up next, 2 down next
  Bitmap cg;          // the shown picture at its own size
  std::string cgName;
  int playing = 0;
  int lastPlayed = 0;
  uint32_t ticks = 0;
  ViewReturnPoint back;
};

}  // namespace qe
