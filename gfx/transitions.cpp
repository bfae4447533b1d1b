// Transitions from the previous frame to the display frame, drawn straight to the window,
// and the frame pacing every animation uses.
#include <cstring>

#include "gfx/frame_pacing.h"
#include "gfx/scene.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kInterruptedVariable = 19;
constexpr int kSpeedVariable = 16;
constexpr int kLastKind = 22;

}  // namespace

void TForm1::ShowFrame(const Bitmap& frame) {
  if (frame.width() != kSceneWidth || frame.height() != kSceneHeight) return;
  uint8_t* surface = platform_.window.Surface();
  for (int y = 0; y < kSceneHeight; ++y) {
    std::memcpy(surface + static_cast<size_t>(y) * kSceneStride, frame.Row(y), kSceneStride);
  }
  platform_.window.Present();
}

void TForm1::StartFrameClock() {
  gfx.frameClock = platform_.clock.NowMs();
}

int TForm1::WaitFrame(int period) {
  platform_.pump.Pump();
  const FrameWait wait = NextFrameBoundary(platform_.clock.NowMs(), gfx.frameClock, period);
  platform_.clock.SleepUntilMs(wait.sleepUntil);
  gfx.frameClock = wait.sleepUntil;
  return wait.frames;
}

void TForm1::WaitUntil(int64_t tick) {
  platform_.clock.SleepUntilMs(tick);
  platform_.pump.Pump();
}

void TForm1::CrossfadeTransition(int step, int period) {
  StartFrameClock();
  run.modalActive = 1;
  run.effectBusy = 1;
  run.interruptRequest = 0;
  int64_t opacity = 0;
  do {
    CrossfadeFrames(gfx.weight, frames.display, frames.previous, frames.work,
                    static_cast<int>(opacity));
    ShowFrame(frames.work);
    if (run.interruptRequest) break;
    opacity += int64_t{step} * WaitFrame(period);
  } while (opacity <= kFullOpacity);
  run.modalActive = 0;
  run.effectBusy = 0;
  ShowFrame(frames.display);
}

void TForm1::RunTransition(int kind) {
  // 1.
  run.modalActive = 1;
  run.effectBusy = 1;
  run.interruptRequest = 0;
  vars.S(kInterruptedVariable) = 0;
  // 2.
  kind = EffectiveTransitionKind(kind, settings.GMode != 0, run.skipLevel != 0);
  // 3.
  StartFrameClock();
  const TransitionSpeed speed = TransitionSpeedRow(vars.S(kSpeedVariable));
  // 4.
  switch (kind) {
    case 0:
      break;
    case 1:
      CrossfadeTransition(16, 10);
      break;
    case 2:
      CrossfadeTransition(8, 15);
      break;
    case 3:
      CrossfadeTransition(speed.step, speed.period);
      break;
    default:
      // Kind 4 is the cut. The wipes, tile and slide kinds 5 to 22 are not drawn yet: they cut
      // to the new frame as kind 4 does. Kinds above 22 draw nothing.
      if (kind <= kLastKind) ShowFrame(frames.display);
      break;
  }
  // 5.
  vars.S(kSpeedVariable) = 0;
  if (vars.S(sysvar::kNovelMode) == 1) CopyFrame(frames.display, frames.previous);
  run.modalActive = 0;
  run.effectBusy = 0;
}

}  // namespace qe
