// The run state of the main loop: what the idle tick and the 55 ms timer look at. All fields
// start at zero.
#pragma once
#include <cstdint>

#include "script/script_waits.h"

namespace qe {

// The modes of the idle tick (RunState::idleMode).
namespace idle {
constexpr int kScript = 0;
constexpr int kWindowHidden = 1;  // the player hid the message window
constexpr int kCredits = 3;
constexpr int kTitleScreen = 4;
constexpr int kStaffRoll = 5;
constexpr int kCgViewer = 6;
constexpr int kScrollingPicture = 7;
constexpr int kRecollection = 8;
constexpr int kSceneRewind = 9;
}  // namespace idle

// The waits the interpreter sets (waitKind, waitTicks, sleepTicks, choiceMode, skipLevel,
// autoWaitTicks) come from ScriptWaits.
struct RunState : ScriptWaits {
  int idleMode = 0;       // 0 script, 1 window hidden, 3 credits, 4 title screen, 5 staff roll,
                          // 6 CG viewer, 7 scrolling picture, 8 recollection, 9 scene rewind
  int startPending = 0;   // the first script-mode tick runs StartFirstScript
  int quitRequested = 0;  // the next script-mode tick closes the window without a question
  int modalActive = 0;    // a blocking screen is up: the idle tick only paces
  int scriptRunning = 0;  // the interpreter may run (1) or is suspended (0)
  int systemBoxOpen = 0;  // kind of the confirmation box that is up
  int logViewOpen = 0;
  int configScreenOpen = 0;
  int voiceWait = 0;         // waiting for the current voice to end
  int effectBusy = 0;        // a blocking transition or animation runs inside a command
  int interruptRequest = 0;  // while effectBusy: 1 skip the effect, 2 the player wants to quit
  int clickGuardTicks = 0;
  int returnTarget = 0;  // where a top-level end returns: 1 CG viewer, 2 recollection
  int menuLock = 0;
  int64_t idleTicks = 0;
  int64_t timerTicks = 0;
};

}  // namespace qe
