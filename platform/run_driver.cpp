/*
 * Funnels the host's events through Handle, which counts nesting in depth_ and catches errors. A
 * handler may run a nested event loop that calls back in, so closing is only marked in flags.
 * Settle acts on those flags when the count returns to zero.
 */
#include "platform/run_driver.h"

#include <exception>

namespace qe {

RunDriver::RunDriver(EngineEvents& engine, MessageBoxes& boxes, Clock& clock)
    : engine_(engine), boxes_(boxes), clock_(clock) {}

void RunDriver::ShowErrors(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    boxes_.Show(e.what(), engine_.ApplicationTitle(), BoxIcon::kError, BoxButtons::kOk);
  }
}

// With an input handler nested in a timer handler, depth_ goes 2, then 1: afterHandler runs, but
// Settle waits for the timer handler to return.
void RunDriver::Handle(const std::function<void()>& call) {
  ++depth_;
  ShowErrors(call);
  --depth_;
  if (afterHandler) afterHandler();
  if (depth_ == 0) Settle();
}

bool RunDriver::Start() {
  bool started = false;
  Handle([&] {
    try {
      engine_.FormCreate();
      started = true;
    } catch (const std::exception& e) {
      // Caught here, before ShowErrors would, so the flags can be set; with destroyed_ set, Settle
      // skips FormDestroy and onClosed.
      boxes_.Show(e.what(), engine_.ApplicationTitle(), BoxIcon::kError, BoxButtons::kOk);
      // The window never opened: there is nothing to close or destroy.
      startFailed_ = closing_ = destroyed_ = true;
    }
  });
  return started;
}

void RunDriver::Idle() {
  if (inIdle_ || closing_) return;
  inIdle_ = true;
  Handle([&] { engine_.AppIdle(); });
  inIdle_ = false;
}

void RunDriver::PollTimer() {
  // Take comes last so that a held-back tick is not consumed.
  if (inTimer_ || closing_ || !timer_.Take(clock_.NowMs())) return;
  inTimer_ = true;
  Handle([&] { engine_.Timer1Timer(); });
  inTimer_ = false;
}

void RunDriver::Input(const std::function<void(EngineEvents&)>& call) {
  if (closing_) return;
  Handle([&] { call(engine_); });
}

bool RunDriver::PlayerClose() {
  if (closing_) return true;
  bool may_close = false;
  Handle([&] {
    may_close = engine_.FormCloseQuery();
    if (may_close) closing_ = true;
  });
  return may_close;
}

void RunDriver::Settle() {
  if (closeRequested_ && !closing_) {
    // Cleared before asking, so a refused close is not asked again.
    closeRequested_ = false;
    // The question (if any) is a handler too: handlers it lets run do not settle again.
    ++depth_;
    bool may_close = false;
    ShowErrors([&] { may_close = engine_.FormCloseQuery(); });
    --depth_;
    if (afterHandler) afterHandler();
    if (may_close) closing_ = true;
  }
  if (closing_ && !destroyed_) Destroy();
}

void RunDriver::Destroy() {
  // Set first, so nothing run by FormDestroy can start a second Destroy.
  destroyed_ = true;
  ++depth_;
  ShowErrors([&] { engine_.FormDestroy(); });
  --depth_;
  if (afterHandler) afterHandler();
  if (onClosed) onClosed();
}

void RunDriver::Finish() {
  if (depth_ == 0 && !destroyed_) {
    closing_ = true;
    Destroy();
  }
}

int RunDriver::ExitCode() const {
  return startFailed_ ? 1 : engine_.ExitCode();
}

}  // namespace qe
