// What the interpreter sets when a line has to wait and reads to know whether the player is
// skipping. The engine's run state of the main loop extends it, so the interpreter needs no
// more of the main loop than these fields.
#pragma once

namespace qe {

struct ScriptWaits {
  int waitKind = 0;       // 0 none, 1 page end, 2 click wait, 4 page end keeping voice, 5 stop
  int waitTicks = 0;      // timer ticks left of a timed wait
  int sleepTicks = 0;     // idle ticks left of a sleep; -1 until a click
  int choiceMode = 0;     // 1 select, 2 select in novel mode, 4 clickmap, 6 seltree
  int skipLevel = 0;      // skipping text: stops pass without waiting
  int autoWaitTicks = 0;  // timer ticks before auto-advance ends a stop
};

}  // namespace qe
