// Transitions from the previous frame to the display frame, drawn straight to the window,
// and the frame pacing every animation uses.
#include <cstring>

#include "gfx/frame_pacing.h"
#include "gfx/scene.h"
#include "gfx/transition_kinds.h"
#include "script/system_variables.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kLastKind = 22;
constexpr int kFirstEffectKind = 5;
constexpr int kInterlacedKind = 17;

bool SceneSized(const Bitmap& frame) {
  return frame.width() == kSceneWidth && frame.height() == kSceneHeight;
}

}  // namespace

void TForm1::ShowFrame(const Bitmap& frame) {
  if (frame.width() != kSceneWidth || frame.height() != kSceneHeight) return;
  uint8_t* surface = platform_.window.Surface();
  for (int y = 0; y < kSceneHeight; ++y) {
    std::memcpy(surface + static_cast<size_t>(y) * kSceneStride, frame.Row(y), kSceneStride);
  }
  platform_.window.Present();
}

// Sets the point WaitFrame measures from; without this call a paced loop would measure from the
// last boundary of an older animation.
void TForm1::StartFrameClock() {
  gfx.frameClock = platform_.clock.NowMs();
}

// Returns the number of frames to advance, and callers multiply their step by it, so a late frame
// skips ahead and the animation keeps its length. The clock moves to the planned boundary, not to
// the time after the sleep, so oversleeping does not add up.
int TForm1::WaitFrame(int period) {
  platform_.pump.Pump();
  const FrameWait wait = NextFrameBoundary(platform_.clock.NowMs(), gfx.frameClock, period);
  platform_.clock.SleepUntilMs(wait.sleepUntil);
  gfx.frameClock = wait.sleepUntil;
  return wait.frames;
}

// Sleeps to a fixed time and reports no missed frames, so loops paced by it draw each step however
// late they run.
void TForm1::WaitUntil(int64_t tick) {
  platform_.clock.SleepUntilMs(tick);
  platform_.pump.Pump();
}

// opacity may jump past full when frames are missed, so the loop need not end on the exact value;
// the last ShowFrame completes the picture then, and also after an interrupt.
void TForm1::CrossfadeTransition(int step, int period) {
  StartFrameClock();
  EnterBlockingMode(run);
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

// The first number is the opacity gained per period, the second the period in milliseconds: type 1
// gains 24 per 40 ms (0.6 a ms), the default 0.3, type 3 0.1 and type 4 0.04.
void TForm1::CrossfadePreset(int type) {
  switch (type) {
    case 1:
      CrossfadeTransition(24, 40);
      break;
    case 3:
      CrossfadeTransition(5, 50);
      break;
    case 4:
      CrossfadeTransition(2, 50);
      break;
    default:
      CrossfadeTransition(12, 40);
      break;
  }
}

// Called after a step is drawn; true tells the caller to stop at once, since the complete new
// frame has already been sent to the window.
bool TForm1::EffectPicture(int kind) {
  platform_.window.Present();
  if (run.interruptRequest == 0) return false;
  ShowFrame(frames.display);
  if (kind != kInterlacedKind) vars.S(sysvar::kTransitionInterrupted) = 1;
  return true;
}

// The loops below are paced in two ways. Those that add WaitFrame to their counter skip steps when
// late; those with WaitUntil go through all their steps and take longer. Kinds that draw on the
// window surface call EffectPicture directly, while those that build a picture in memory go
// through show.
void TForm1::RunEffectKind(int kind, int step, int period, int delay) {
  const Bitmap& display = frames.display;
  Bitmap& previous = frames.previous;
  Bitmap& work = frames.work;
  TransitionScratch& scratch = *transitionTables;
  uint8_t* surface = platform_.window.Surface();
  // A frame of another size (a parts picture left in the work frame, an odd rule picture)
  // cannot be animated: the change is a cut.
  if (!SceneSized(display) || !SceneSized(previous) || !SceneSized(work) ||
      (kind == 5 && !SceneSized(frames.ruleImage))) {
    ShowFrame(display);
    return;
  }
  auto show = [&](const Bitmap& picture) {
    ShowPicture(picture, surface);
    return EffectPicture(kind);
  };
  auto now = [&] { return platform_.clock.NowMs(); };
  const RandomSource random = [this] { return this->random.Next(); };
  switch (kind) {
    case 5:
      // First half: the amount taken off the rule shrinks from nearly full to 1. The second loop
      // then adds a growing amount, from 0 up.
      for (int v = kFullOpacity - step; v >= 1; v -= step * WaitFrame(period)) {
        RuleWipePicture(previous, display, frames.ruleImage, work, v, false);
        if (show(work)) return;
      }
      for (int v = 0; v < kFullOpacity; v += step * WaitFrame(period)) {
        RuleWipePicture(previous, display, frames.ruleImage, work, v, true);
        if (show(work)) return;
      }
      ShowFrame(display);
      return;
    case 6:
      for (int l = 0; l < 70; ++l) {
        const int64_t deadline = now() + delay;
        StripFrame(display, surface, l);
        if (EffectPicture(kind)) return;
        WaitUntil(deadline);
      }
      return;
    case 7: {
      const int limit = DiscRadiusLimit(vars.S(20), vars.S(21));
      // Declared outside the loop because r - 10 is the last radius drawn once it ends: with a
      // limit of 300, r stops at 305 and the last disc was 295, so the whole frame is still shown.
      int r = 5;
      for (; r < limit; r += 10) {
        const int64_t deadline = now() + delay;
        DiscFrame(display, surface, r);
        if (EffectPicture(kind)) return;
        WaitUntil(deadline);
      }
      // A short run (the variables at the centre) stops before the disc reaches the corners.
      if (r - 10 < 510) ShowFrame(display);
      return;
    }
    case 8: {
      CopyFrame(previous, work);
      ShuffleTiles(scratch, random);
      int complete = 0;
      for (int t = 0; t < 116; t += WaitFrame(delay)) {
        complete = TileStep(previous, display, work, surface, scratch, t, complete);
        if (EffectPicture(kind)) return;
      }
      if (FinishTiles(previous, display, work, surface, scratch, complete)) EffectPicture(kind);
      return;
    }
    case 9:
    case 10: {
      const bool rows = kind == 9;
      const int end = rows ? kSceneHeight : kSceneWidth;
      for (int at = 0; at < end;) {
        const int64_t deadline = now() + delay / (rows ? 2 : 3);
        // Five pairs a frame, every second line: the near side brings the even lines and the far
        // side the odd ones, row 0 with 599, 2 with 597. Both sizes are multiples of 10, so
        // checking the end after each five is enough.
        for (int i = 0; i < 5; ++i, at += 2) {
          if (rows) {
            RowPairFrame(display, surface, at);
          } else {
            ColumnPairFrame(display, surface, at);
          }
        }
        if (EffectPicture(kind)) return;
        WaitUntil(deadline);
      }
      return;
    }
    case 11:
      for (int f = 0; f <= 56; ++f) {
        const int64_t deadline = now() + delay;
        SquareFrame(display, surface, f);
        if (EffectPicture(kind)) return;
        WaitUntil(deadline);
      }
      return;
    case 12: {
      const int blocks = static_cast<int>(kMosaicBlocks.size());
      for (int i = 0; i < blocks; i += WaitFrame(3 * delay)) {
        Pixelate(previous, work, kMosaicBlocks[static_cast<size_t>(i)]);
        if (show(work)) return;
      }
      for (int i = blocks - 1; i >= 0; i -= WaitFrame(3 * delay)) {
        Pixelate(display, work, kMosaicBlocks[static_cast<size_t>(i)]);
        if (show(work)) return;
      }
      ShowFrame(display);
      return;
    }
    case 13:
      // SoftWipePicture writes just the band at the moving edge, so work must start as the old
      // frame.
      CopyFrame(previous, work);
      for (int p = -280; p < kSceneWidth; p += 8 * WaitFrame(delay)) {
        SoftWipePicture(previous, display, work, scratch, p);
        if (show(work)) return;
      }
      return;
    case 14:
      ShuffleRowHalves(scratch, random);
      for (int g = 0; g < 50; ++g) {
        RowHalfGroup(display, surface, scratch, g);
        if (EffectPicture(kind)) return;
        // Counted from after the drawing, so each group gets the full delay on top of its drawing
        // time.
        WaitUntil(now() + delay);
      }
      return;
    case 15:
      for (int b = -124; b < 664; b += 8) {
        const int64_t deadline = now() + delay;
        MeltBand(display, previous, b);
        if (show(previous)) return;
        WaitUntil(deadline);
      }
      return;
    case 16:
      for (int f = 0; f <= 94; ++f) {
        const int64_t deadline = now() + delay;
        SlantFrame(display, previous, f);
        // Two strip steps per shown frame. The last one shown, f = 93, comes after the slant is
        // complete at f = 88.
        if (f % 2 == 0) continue;
        if (show(previous)) return;
        WaitUntil(deadline);
      }
      return;
    case kInterlacedKind: {
      CopyFrame(previous, work);
      // The speed can still be read here because RunTransition resets the variable after the
      // effect has run.
      const int n = DissolveSteps(vars.S(sysvar::kTransitionSpeed));
      for (int s = 1; s <= n; ++s) {
        FillDissolveTable(scratch, s, n);
        for (int pass = 0; pass < 4; ++pass) {
          const int64_t start = now();
          DissolvePass(display, work, scratch, pass);
          if (show(work)) return;
          WaitUntil(start + 2 * delay);
        }
      }
      return;
    }
    case 18:
      for (int w = 32;; w += 32 * WaitFrame(2 * delay)) {
        if (w >= 401) break;
        EdgeEntryFrame(display, surface, w);
        if (EffectPicture(kind)) return;
      }
      ShowFrame(display);
      return;
    case 19:
      for (int x = 0; x < kSceneWidth; x += 20 * WaitFrame(delay)) {
        PushFrame(previous, display, surface, x);
        if (EffectPicture(kind)) return;
      }
      ShowFrame(display);
      return;
    case 20:
    case 21:
    case 22:
      if (kind != 20) ClearSlideRows(scratch);
      for (int s = 8; s < kFullOpacity; s += 8 * WaitFrame(delay)) {
        if (kind == 20) {
          ZoomFadePicture(gfx.weight, previous, display, work, scratch, s);
        } else {
          SlideFadePicture(gfx.weight, previous, display, work, scratch, s, kind == 22);
        }
        if (show(work)) return;
      }
      ShowFrame(display);
      return;
    default:
      return;
  }
}

void TForm1::RunTransition(int kind) {
  // 1.
  EnterBlockingMode(run);
  // Cleared before anything is drawn, so a 1 afterwards means this transition was cut short.
  // Crossfades and kind 17 leave it 0 even when interrupted.
  vars.S(sysvar::kTransitionInterrupted) = 0;
  // 2.
  kind = EffectiveTransitionKind(kind, settings.GMode != 0, run.skipLevel != 0);
  // 3.
  StartFrameClock();
  // Must be read before step 5 sets the variable back to 0, which makes a chosen speed hold for
  // one transition.
  const TransitionSpeed speed = TransitionSpeedRow(vars.S(sysvar::kTransitionSpeed));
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
    case 4:
      ShowFrame(frames.display);
      break;
    default:
      // Kinds above 22 draw nothing: the next repaint shows the new frame.
      if (kind >= kFirstEffectKind && kind <= kLastKind) {
        RunEffectKind(kind, speed.step, speed.period, speed.delay);
      }
      break;
  }
  // 5.
  vars.S(sysvar::kTransitionSpeed) = 0;
  // In novel mode the new frame becomes the old frame of the next transition; this also replaces
  // what kinds 15 and 16 drew into previous.
  if (vars.S(sysvar::kNovelMode) == 1) CopyFrame(frames.display, frames.previous);
  run.modalActive = 0;
  run.effectBusy = 0;
}

}  // namespace qe
