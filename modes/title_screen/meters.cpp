// The three parameter meters: each level's mask shows its part of the full meter picture.
#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "modes/title_screen/title_pictures.h"
#include "modes/title_screen/title_screens.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {
namespace {

constexpr int kFlashPictures = 10;
constexpr int kFlashPeriodMs = 200;

void DrawMeterBase(TForm1& e, Bitmap& picture) {
  Bitmap base;
  if (e.LoadImage("hs_meter_base", base)) DrawSideMaskedSprite(picture, 0, 0, base);
}

}  // namespace

void DrawMeters(TForm1& e, Bitmap& picture, int32_t a, int32_t b, int32_t c) {
  Bitmap meter;
  if (!e.LoadImage("hs_meter_max", meter)) return;
  const int32_t levels[] = {a, b, c};
  for (int m = 0; m < 3; ++m) {
    if (!IsMeterLevel(levels[m])) continue;
    // A level whose mask is missing keeps the mask the meter picture had.
    Bitmap mask;
    if (e.LoadImage(MeterMaskName(m, levels[m]), mask)) {
      // The mask overwrites the right half of the one meter picture all three passes share, so it
      // must be in place before the draw below.
      CopyRect(mask, 0, 0, mask.width(), mask.height(), meter, meter.width() / 2, 0);
    }
    DrawSideMaskedSprite(picture, 0, 0, meter);
  }
}

void ShowParameterChange(TForm1& e) {
  RunState& run = e.run;
  EnterBlockingMode(run);
  VariableState& v = e.vars;
  Bitmap shown = e.frames.display;
  DrawMeterBase(e, shown);
  DrawMeters(e, shown, v.V(40), v.V(41), v.V(42));
  // Taken before the new levels are drawn, so the flash has both pictures; the base then goes on
  // again beneath the new levels.
  const Bitmap old = shown;
  DrawMeterBase(e, shown);
  DrawMeters(e, shown, v.V(20), v.V(21), v.V(22));
  e.StartFrameClock();
  for (int i = 0; i < kFlashPictures; ++i) {
    // Even steps show the new levels and odd ones the old, so step 0 is new and step 9, the last,
    // is old.
    e.ShowFrame(i % 2 == 0 ? shown : old);
    e.WaitFrame(kFlashPeriodMs);
  }
  // Stored only after the old picture is drawn from V40-V42; the next call then starts from these
  // levels.
  v.V(40) = v.V(20);
  v.V(41) = v.V(21);
  v.V(42) = v.V(22);
  // Replaces the old levels that the last step left on screen.
  e.ShowFrame(e.frames.display);
  LeaveBlockingMode(run);
}

}  // namespace qe
