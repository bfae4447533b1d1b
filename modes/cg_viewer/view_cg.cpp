// The full-screen CG of a gallery item: the next seen picture of its list; a tall or wide one
// is shown at one end and scrolls to the other on the next click.
#include "gfx/scene.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kTallFrom = 700;  // a picture this tall scrolls vertically
constexpr int kWideFrom = 900;  // this wide, horizontally
constexpr int kScrollStep = 20;
constexpr int kTallPeriodMs = 30;
constexpr int kWidePeriodMs = 20;

}  // namespace

// The 800x600 window of the shown picture at (x, y) into the display frame and the view. The
// display frame keeps the scene's size whatever the picture's, so nothing has to size it back.
void TForm1::ShowViewCgWindow(int x, int y) {
  const Bitmap& cg = viewer.cg;
  if (cg.width() < kSceneWidth || cg.height() < kSceneHeight) frames.display.Fill(0, 0, 0);
  CopyRect(cg, x, y, kSceneWidth, kSceneHeight, frames.display, 0, 0);
  ShowFrame(frames.display);
}

bool TForm1::ShowViewCg() {
  CgViewerState& v = viewer;
  const std::vector<std::string>& list = v.view.pages[v.page].items[v.cgItem].cgs;
  const int n = static_cast<int>(list.size());
  // From the entry index on, the first seen picture; an empty field or the end starts again at
  // the first. One pass over the list at most.
  int found = -1;
  int at = v.cgEntry;
  for (int tries = 0; tries <= n && found < 0; ++tries) {
    if (at >= n || list[at].empty()) at = 0;
    if (at >= n || list[at].empty()) break;
    const int bit = unlocks.CgIndex(list[at]);
    if (bit >= 0 && vars.cgSeen.Test(bit)) {
      found = at;
    } else {
      ++at;
    }
  }
  if (found < 0) return false;
  v.busy = true;
  v.cgEntry = found + 1;
  Bitmap picture;
  if (!LoadImage(list[found], picture)) {
    v.busy = false;
    return false;
  }
  v.cg = std::move(picture);
  v.cgName = list[found];
  const int w = v.cg.width();
  const int h = v.cg.height();
  // One end, or a scroll to the other end in steps of 20 pixels per period.
  auto scroll = [&](int distance, int period, bool towardsZero, auto show) {
    StartFrameClock();
    for (int s = 0; s < distance; s += kScrollStep * WaitFrame(period)) {
      show(towardsZero ? distance - s : s);
    }
    show(towardsZero ? 0 : distance);
  };
  if (h >= kTallFrom) {
    const int d = h - kSceneHeight;
    auto show = [&](int offset) { ShowViewCgWindow(0, offset); };
    if (v.scroll == 0) {
      show(d);
      v.scroll = 1;
    } else {
      scroll(d, kTallPeriodMs, v.scroll == 1, show);
      v.scroll = v.scroll == 1 ? 2 : 1;
    }
  } else if (w >= kWideFrom) {
    const int d = w - kSceneWidth;
    auto show = [&](int offset) { ShowViewCgWindow(offset, 0); };
    if (v.scroll == 0) {
      show(d);
      v.scroll = 1;
    } else {
      scroll(d, kWidePeriodMs, v.scroll == 1, show);
      v.scroll = v.scroll == 1 ? 2 : 1;
    }
  } else {
    ShowViewCgWindow(0, 0);
  }
  v.busy = false;
  return true;
}

}  // namespace qe
