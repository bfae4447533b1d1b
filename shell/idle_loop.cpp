// The main loop: the idle tick and the 55 ms timer. Each runs the steps every mode shares and
// the step of the current mode's screen.
#include "shell/main.h"

namespace qe {

namespace {

constexpr int64_t kIdleTickMs = 20;

}  // namespace

void TForm1::AppIdle() {
  const int64_t t0 = platform_.clock.NowMs();
  ++run.idleTicks;
  if (run.clickGuardTicks > 0) --run.clickGuardTicks;

  TickFlow flow = TickFlow::kPace;
  if (!run.logViewOpen && !run.systemBoxOpen && !run.configScreenOpen) {
    flow = screens.Mode(run.idleMode).IdleStep(t0);
  }
  if (flow == TickFlow::kEnded) return;
  if (flow == TickFlow::kBackgroundStep) StepBackgroundAnimation();
  platform_.clock.SleepUntilMs(t0 + kIdleTickMs);
}

void TForm1::Timer1Timer() {
  ++run.timerTicks;
  StreamTick();
  // While a movie is up its countdown is all the tick does.
  if (MovieTimerStep()) return;
  if (!run.configScreenOpen) SymbolTick();
  RefreshWatches();
  screens.Mode(run.idleMode).TimerStep();
}

}  // namespace qe
