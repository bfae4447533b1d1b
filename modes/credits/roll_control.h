// How the close question reaches a roll that runs inside its command: the credits script is
// held while the question is up and stops when the player confirms; the staff roll ends at
// every close request, confirmed or not.
#pragma once

namespace qe {

enum class RollKind { kCreditsScript, kStaffRoll };
enum class RollCloseEvent { kAsking, kDeclined, kConfirmed };

struct RollControl {
  bool paused = false;
  bool aborted = false;
};

void AbortRolls(RollControl& control, RollKind kind, RollCloseEvent event);

}  // namespace qe
