// The in-game config screen's state held by the engine object while the screen is up: its
// pictures, the frame it covers, the hovered control, the control being dragged and the
// auto-speed knob's offset along its track.
#pragma once

#include "gfx/bitmap.h"

namespace qe {

// What the pointer holds down on the config screen.
enum class ConfigDrag {
  kNone,
  kBar1,  // master volume
  kBar2,  // voice (Vol1)
  kBar3,  // effects (Vol2)
  kBar4,  // music (Vol3)
  kAutoKnob,
};

struct ConfigScreenState {
  Bitmap base;        // every control in its normal look
  Bitmap highlight;   // the same layout with every control lit
  Bitmap volumeKnob;  // colour left half, weights right half; may be empty
  Bitmap autoKnob;    // the same layout; may be empty
  Bitmap savedFrame;  // the display frame the screen covers
  int hovered = 0;    // the control code under the pointer, 0 for none
  ConfigDrag drag = ConfigDrag::kNone;
  int autoOffset = 0;  // the auto knob's distance from the track's left end
  int shown = 0;       // how many times the screen has opened this run
};

}  // namespace qe
