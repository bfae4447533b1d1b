// Entering and leaving a blocking mode that runs inside a command (a roll, the map's
// animations, the meters' flash): while it runs the idle tick only paces, and a click or a
// close reaches it through interruptRequest, which starts and ends cleared.
#pragma once
#include "shell/run_state.h"

namespace qe {

inline void EnterBlockingMode(RunState& run) {
  run.modalActive = 1;
  run.effectBusy = 1;
  run.interruptRequest = 0;
}

inline void LeaveBlockingMode(RunState& run) {
  run.interruptRequest = 0;
  run.modalActive = 0;
  run.effectBusy = 0;
}

}  // namespace qe
