// The main loop: the idle tick and the 55 ms timer.
#include "shell/main.h"

#include "script/text_pacing.h"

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
    // Modes 4 and 6 run their own steps here once those screens exist.
    flow = run.idleMode == idle::kScript ? ScriptModeTick(t0) : TickFlow::kBackgroundStep;
  }
  if (flow == TickFlow::kEnded) return;
  // kBackgroundStep: the background loop animation steps here once animations exist.
  platform_.clock.SleepUntilMs(t0 + kIdleTickMs);
}

TForm1::TickFlow TForm1::ScriptModeTick(int64_t t0) {
  if (run.startPending) {
    StartFirstScript();
    run.startPending = 0;
    return TickFlow::kPace;
  }
  if (run.modalActive) return TickFlow::kPace;
  random.Next();  // the generator advances once per script tick
  if (run.quitRequested) CloseMainWindow();
  if (run.skipLevel != 0) {
    // Skipping passes every text stop without waiting.
    if (run.waitKind == 1 || run.waitKind == 4 || run.waitKind == 5) NewPage();
    run.waitKind = 0;
  }
  if (run.choiceMode == 0 && run.waitTicks == 0 && run.waitKind == 0 && run.voiceWait == 0) {
    if (run.sleepTicks != 0) {
      if (run.sleepTicks > 0) --run.sleepTicks;
      return TickFlow::kBackgroundStep;
    }
    if (run.scriptRunning == 1) RunScriptStep();
    // S26 may hold any number; the tick length uses it only as a speed of 1-16.
    if (const int64_t d = AutoSpeedInUse(autoSpeed()); d != 0) {
      platform_.clock.SleepUntilMs(t0 + 4 * d + 15);
      return TickFlow::kEnded;
    }
  }
  return TickFlow::kBackgroundStep;
}

void TForm1::Timer1Timer() {
  ++run.timerTicks;
  StreamTick();
  // The movie countdown, the watch list and the comic-symbol blink arrive
  // with their subsystems; recollection mode runs its timer step here in mode 8.
  if (run.idleMode != idle::kScript || run.logViewOpen || run.modalActive) return;
  if (run.choiceMode == 0 || run.systemBoxOpen) {
    if (!IsVoiceOrEffectPlaying()) run.voiceWait = 0;
    if (run.waitTicks > 0) {
      --run.waitTicks;
      return;
    }
    AdvanceDeferredMusic();
    if (run.waitKind != 0) {
      if (AutoSpeedInUse(autoSpeed()) != 0) {
        if (run.autoWaitTicks > 0) --run.autoWaitTicks;
        // Auto-advance waits for a voice or an effect still playing.
        if (run.autoWaitTicks <= 0 && IsVoiceOrEffectPlaying()) run.autoWaitTicks = 1;
        if (run.autoWaitTicks <= 0) {
          bool page_end = run.waitKind == 1 || run.waitKind == 4 || run.waitKind == 5;
          if (page_end && page.windowOpen) NewPage();
          run.waitKind = 0;
        }
      } else if (run.waitKind != 5) {
        // The click-wait mark animates while the story waits for the player.
        AnimateClickWait();
      }
    }
  } else {
    // A choice is shown: its timed branch counts down.
    ChoiceTimerStep();
  }
}

}  // namespace qe
