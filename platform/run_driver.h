// The rules of a run that both hosts share. A host turns its events into calls of the driver;
// the driver calls the engine's handlers:
// - the standard error display: an exception from any handler becomes a message box with the
//   engine's ApplicationTitle() as caption, and the run goes on;
// - the idle handler is never re-entered, the timer is not re-entered while it runs, and
//   neither runs once the window is closing;
// - the timer ticks every 55 ms with at most one tick pending (TimerSchedule);
// - closing: the engine's own close request is settled once the outermost handler has
//   returned (close query, then destroy); the player's close button asks the close query at
//   once; a granted close ends with FormDestroy exactly once, after the outermost handler;
// - a start-up that fails is shown in the error display and the run ends with exit code 1.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/engine_events.h"
#include "platform/message_box.h"
#include "platform/timer_schedule.h"

namespace qe {

class RunDriver {
 public:
  static constexpr int64_t kTimerPeriodMs = 55;

  RunDriver(EngineEvents& engine, MessageBoxes& boxes, Clock& clock);

  // Runs FormCreate. False when it failed: the error was shown and the run is over.
  bool Start();
  // One idle tick, unless the idle handler runs already or the window is closing.
  void Idle();
  // Delivers the timer tick when it is due, unless the timer runs already or the window is
  // closing (a tick held back stays pending).
  void PollTimer();
  // Any input handler, through the error display; dropped once the window is closing.
  void Input(const std::function<void(EngineEvents&)>& call);
  // The player's close button; returns whether the window may close.
  bool PlayerClose();
  // The engine closes its own window (Window::Close): settled after the current handler.
  void RequestClose() { closeRequested_ = true; }
  // Ends a run whose event loop stopped without a close: FormDestroy, if it has not run.
  void Finish();

  // The close was granted (or start-up failed): no handler runs any more.
  bool closing() const { return closing_; }
  int64_t nextTimerDueMs() const { return timer_.nextDueMs(); }
  // 1 when start-up failed, else the engine's exit code.
  int ExitCode() const;

  // Called after every handler (the headless host prints the new developer errors).
  std::function<void()> afterHandler;
  // Called once FormDestroy has run (the Qt host hides its window and leaves its loop).
  std::function<void()> onClosed;

 private:
  // Runs one handler through the error display; settles closing when it was the outermost.
  void Handle(const std::function<void()>& call);
  void ShowErrors(const std::function<void()>& call);
  void Settle();
  void Destroy();

  EngineEvents& engine_;
  MessageBoxes& boxes_;
  Clock& clock_;
  TimerSchedule timer_{kTimerPeriodMs};
  int depth_ = 0;
  bool inIdle_ = false;
  bool inTimer_ = false;
  bool closeRequested_ = false;
  bool closing_ = false;
  bool destroyed_ = false;
  bool startFailed_ = false;
};

}  // namespace qe
