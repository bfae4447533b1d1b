// The end of a scene replayed from an extra mode: the commands "vend" and "exit", and "end" at
// call depth 0, go back by returnTarget (0: nothing, the script goes on).
#include "shell/main.h"

namespace qe {

void TForm1::EndReplayedScene() {
  // returnTarget 1 (back to the CG viewer) arrives with the viewer.
  if (run.returnTarget == 2) NextRecollectionScene();
}

void TForm1::RegisterReplayEndCommands() {
  for (Command command : {Command::kVend, Command::kExit}) {
    commands.Register(command, [this](const CommandCall&) {
      EndReplayedScene();
      return 1;
    });
  }
}

}  // namespace qe
