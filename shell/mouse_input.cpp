// The mouse on the scene view: a button press goes to whichever screen owns input, in a fixed
// order of rules; moves, releases and the wheel follow the same owners.
#include <algorithm>

#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kClickGuard = 5;
// While the guard is at least this, a click does not stop the voice.
constexpr int kVoiceGuard = 3;

// The auto-advance bar at the right edge of the scene.
bool OnFasterButton(int x, int y) {
  return x > 779 && x < 812 && y > 549 && y < 565;
}
bool OnSlowerButton(int x, int y) {
  return x >= 780 && x <= 811 && y >= 405 && y <= 420;
}
bool OnSpeedBar(int x, int y) {
  return x >= 780 && x <= 811 && y >= 422 && y <= 549;
}

}  // namespace

void TForm1::PBMouseDown(MouseButton button, int x, int y) {
  const bool left = button == MouseButton::kLeft;
  const bool right = button == MouseButton::kRight;
  input.mouse = {x, y};
  int32_t& special = vars.S(sysvar::kSpecialClick);
  if (special == 56) {
    // The next click returns to the title, as a confirmed box of kind 3 leaving the band.
    if (right) return;
    run.sleepTicks = 0;
    StopVoice();
    if (run.effectBusy) run.interruptRequest = 1;
    systemBox.yes = true;
    run.systemBoxOpen = 3;
    ConfirmationClick(button, true);
    special = 0;
    return;
  }
  if (special == 57) {
    // The next click jumps to the label that name variable 8 holds.
    const int32_t target = FindLabel(scripts.main, vars.Name(8));
    if (target >= 0) {
      scripts.main.pos = target;
      interp.needLine = true;
    }
    special = 0;
    return;
  }
  if (special == 66) return;
  if (run.effectBusy) {
    // A click cuts a running transition or animation short.
    if (settings.CV_THROUGH == 0) StopVoice();
    run.interruptRequest = 1;
    return;
  }
  if (run.systemBoxOpen) {
    ConfirmationClick(button, false);
    return;
  }
  if (views.boss.shown) {
    HideBossScreen();
    return;
  }
  if (left) input.popupOpen = false;
  if (run.modalActive) return;
  // The in-game config screen takes the click here once it exists (configScreenOpen).
  if (run.configScreenOpen) return;
  if (left && run.waitKind != 4 && settings.CV_THROUGH == 0 && run.clickGuardTicks < kVoiceGuard) {
    StopVoice();
  }
  if (run.logViewOpen) {
    BacklogMouseDown(button, x, y);
    return;
  }
  switch (run.idleMode) {
    case idle::kScript:
      break;
    case idle::kWindowHidden:
      RestoreWindow();
      return;
    case idle::kSceneRewind:
      // A right click leaves the rewind; a left click goes to the quick buttons.
      if (right) {
        EndRewind();
      } else if (left) {
        ClickQuickButton();
      }
      return;
    default:
      // Each mode's screen takes the click here once it exists: the title-unique screens (4),
      // the staff roll's end (5), the CG viewer (6) and recollection (8).
      return;
  }
  const bool choice = run.choiceMode != 0;
  if (page.windowOpen && run.skipLevel == 0 && AutoSpeedInUse(autoSpeed()) != 0) {
    int32_t speed = -1;
    if (OnFasterButton(x, y)) {
      speed = std::min(AutoSpeedInUse(autoSpeed()) + 1, kAutoSpeedMax);
    } else if (OnSlowerButton(x, y)) {
      speed = std::max(AutoSpeedInUse(autoSpeed()) - 1, int32_t{1});
    } else if (OnSpeedBar(x, y)) {
      speed = (y - 422) / 8 + 1;
    }
    if (speed >= 0) {
      autoSpeed() = speed;
      vars.S(sysvar::kLastAutoSpeed) = speed;
      RefreshQuickButtons();
      return;
    }
    if (!choice) {
      if (right) {
        StopAutoAdvance();
      } else if (left && !ClickQuickButton()) {
        if (run.waitKind != 0) {
          run.autoWaitTicks = 1;
        } else {
          interp.clickThrough = true;
        }
      }
      return;
    }
  }
  if (interp.charByChar && !interp.needLine && run.waitKind == 0 && !choice) {
    // A click while a line prints character by character lets the rest appear at once.
    interp.clickThrough = true;
  } else if (run.sleepTicks != 0) {
    run.sleepTicks = 0;
    vars.S(sysvar::kTransitionInterrupted) = 1;
    return;
  } else if (run.skipLevel != 0 && !choice) {
    EndSkipping();
    return;
  } else if (left) {
    if (!choice) {
      if (ClickQuickButton()) return;
      EndTextStop();
    } else if (run.clickGuardTicks == 0) {
      TakeChoice(button);
      RefreshQuickButtons();
    }
  } else if (right) {
    if (run.choiceMode == 4 || run.choiceMode == 6) {
      TakeChoice(button);
    } else {
      RightClickAction();
    }
    return;
  }
  run.clickGuardTicks = kClickGuard;
}

void TForm1::PBMouseMove(int x, int y) {
  input.mouse = {x, y};
  input.mouseMoved = true;
  if (run.modalActive || run.effectBusy) return;
  // The in-game config screen takes the move here once it exists (configScreenOpen).
  if (run.configScreenOpen) return;
  // In full-screen presentation the toolbar strip shows only near the top-left corner (y < 30,
  // x < 400); it arrives with the screen modes.
  if (run.systemBoxOpen) {
    ConfirmationHover(x, y);
    return;
  }
  if (run.logViewOpen) {
    BacklogMouseMove(x, y);
    return;
  }
  if (run.idleMode == idle::kSceneRewind) {
    HoverQuickButton(x, y, 0);
    return;
  }
  // The title-unique screens, the CG viewer and recollection take the move here once they
  // exist.
  if (run.idleMode != idle::kScript) return;
  switch (run.choiceMode) {
    case 0:
      if (run.skipLevel == 0) HoverQuickButton(x, y, 0);
      break;
    case 1:
    case 2:
      HoverQuickButton(x, y, 0);
      HoverChoice(x, y);
      break;
    case 4:
      HoverChoice(x, y);
      break;
    default:
      // The choice tree's hover runs here once it exists.
      break;
  }
}

void TForm1::PBMouseUp(MouseButton, int, int) {
  if (run.logViewOpen && !run.configScreenOpen) {
    BacklogMouseUp();
    return;
  }
  // The config screen takes the release here once it exists; so does recollection mode (8).
  if (run.configScreenOpen || run.logViewOpen || run.idleMode != idle::kScript) return;
  // A quick button held down comes back up.
  bool pressed = false;
  for (int i = 0; i < 3; ++i) {
    int32_t& state = vars.S(sysvar::kPressedQuickButton + i);
    pressed = pressed || state != 0;
    state = 0;
  }
  if (pressed) RefreshQuickButtons();
}

void TForm1::FormMouseWheel(int delta, int, int) {
  if (input.wheelGuard) return;
  if (run.logViewOpen) {
    BacklogWheel(delta);
    return;
  }
  // A running background loop animation also holds the wheel, once animations exist.
  if (run.systemBoxOpen || run.modalActive) return;
  input.wheelGuard = true;
  if (run.idleMode == idle::kSceneRewind) {
    // A turn away from the player goes one page back, towards the player one forward.
    if (delta != 0) RewindStep(delta > 0 ? 1 : -1);
  } else if (run.idleMode == idle::kScript && run.choiceMode == 0) {
    if (delta > 0) {
      if (settings.WHEEL_MODE != 0) {
        OpenBacklog();
      } else {
        StartRewind();
      }
    } else if (delta < 0) {
      // The quick buttons take the turn first, as for a left click.
      if (!ClickQuickButton()) EndTextStop();
    }
  }
  input.wheelGuard = false;
}

}  // namespace qe
