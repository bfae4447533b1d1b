/*
 * Turns each close event into flag changes; aborted is set here but not cleared, so a new roll
 * must reset it.
 */
#include "modes/credits/roll_control.h"

namespace qe {

void AbortRolls(RollControl& control, RollKind kind, RollCloseEvent event) {
  if (kind == RollKind::kStaffRoll) {
    if (event != RollCloseEvent::kAsking) control.aborted = true;
    return;
  }
  control.paused = event == RollCloseEvent::kAsking;
  if (event == RollCloseEvent::kConfirmed) control.aborted = true;
}

}  // namespace qe
