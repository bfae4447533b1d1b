// The scrolling picture ("scroll", idle mode 7): a slow pan over a picture larger than the
// screen, one pixel per period, ended early by a click at its end position.
#include <algorithm>
#include <vector>

#include "gfx/effects/effect_pixels.h"
#include "gfx/scene.h"
#include "script/script_number.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kScrollPeriodMaxMs = 200;

// Fields separated by "," or " ", empty ones left out.
std::vector<std::string_view> ScrollFields(std::string_view argument) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start < argument.size()) {
    const size_t end = std::min(argument.find_first_of(", ", start), argument.size());
    if (end > start) fields.push_back(argument.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

int32_t FieldNumber(const std::vector<std::string_view>& fields, size_t i) {
  return i < fields.size() ? ParseLeadingNumber(fields[i]).value : 0;
}

// The 800 x 600 view of `picture` with its top-left at `at` into `to` (black where the
// picture does not reach).
void ViewOf(const Bitmap& picture, Point at, Bitmap& to) {
  to.Fill(0, 0, 0);
  CopyRect(picture, at.x, at.y, kSceneWidth, kSceneHeight, to, 0, 0);
}

}  // namespace

void TForm1::ScrollPicture(std::string_view argument) {
  const std::vector<std::string_view> fields = ScrollFields(argument);
  const std::string name(fields.empty() ? std::string_view{} : fields[0]);
  // 1. (Marking the picture seen in the CG list arrives with the CG viewer.)
  run.menuLock = 1;
  menuState.MenuStateChanged();
  Bitmap picture;
  if (name.empty() || !LoadImage(name, picture)) {
    errorLog.Add("scroll: no picture " + name);
    run.menuLock = 0;
    menuState.MenuStateChanged();
    return;
  }
  // 2.
  run.idleMode = idle::kScrollingPicture;
  const ScrollPath path = ScrollPathFor(FieldNumber(fields, 1), picture.width(), picture.height());
  const int period = std::clamp(FieldNumber(fields, 2), 1, kScrollPeriodMaxMs);
  // 3.
  CopyFrame(frames.display, frames.previous);
  ViewOf(picture, path.start, frames.display);
  RunTransition(FieldNumber(fields, 3));
  // 4. The view goes straight to the window; the display frame keeps the start.
  StartFrameClock();
  EnterBlockingMode(run);
  uint8_t* surface = platform_.window.Surface();
  for (int64_t t = 0; t < path.distance;) {
    const Point at = path.At(static_cast<int>(t));
    CopyRectTo(picture, surface, at.x, at.y, kSceneWidth, kSceneHeight, 0, 0);
    platform_.window.Present();
    platform_.pump.Pump();
    if (run.interruptRequest != 0) break;
    t += WaitFrame(period);
  }
  // 5. The request of a click that ended the pan stays for the next effect to clear.
  run.modalActive = 0;
  run.effectBusy = 0;
  run.idleMode = idle::kScript;
  ViewOf(picture, path.At(path.distance), frames.display);
  ShowFrame(frames.display);
  run.menuLock = 0;
  menuState.MenuStateChanged();
  quickButtonNotifier.RefreshQuickButtons();
}

}  // namespace qe
