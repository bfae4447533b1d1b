#include "shell/story_screen.h"

#include <algorithm>

#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "shell/input_keys.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kClickGuard = 5;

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

class StoryScreen final : public Screen {
 public:
  explicit StoryScreen(TForm1& engine) : e_(engine) {}

  TickFlow IdleStep(int64_t t0) override;
  void TimerStep() override;
  void MouseDown(MouseButton button, int x, int y) override;
  void MouseMove(int x, int y) override;
  void MouseUp(MouseButton button, int x, int y) override;
  void Wheel(int delta) override;
  void KeyDown(int key) override;
  void KeyUp(int key) override;
  bool KeyPress(char character) override;

 private:
  TForm1& e_;
};

std::unique_ptr<Screen> MakeStoryScreen(TForm1& engine) {
  return std::make_unique<StoryScreen>(engine);
}

TickFlow StoryScreen::IdleStep(int64_t t0) {
  RunState& run = e_.run;
  if (run.startPending) {
    e_.StartFirstScript();
    run.startPending = 0;
    return TickFlow::kPace;
  }
  if (run.modalActive) return TickFlow::kPace;
  e_.random.Next();  // the generator advances once per script tick
  if (run.quitRequested) e_.CloseMainWindow();
  if (run.skipLevel != 0) {
    // Skipping passes every text stop without waiting.
    if (run.waitKind == 1 || run.waitKind == 4 || run.waitKind == 5) e_.NewPage();
    run.waitKind = 0;
  }
  if (run.choiceMode == 0 && run.waitTicks == 0 && run.waitKind == 0 && run.voiceWait == 0) {
    if (run.sleepTicks != 0) {
      if (run.sleepTicks > 0) --run.sleepTicks;
      return TickFlow::kBackgroundStep;
    }
    if (run.scriptRunning == 1) e_.RunScriptStep();
    // S26 may hold any number; the tick length uses it only as a speed of 1-16.
    if (const int64_t d = AutoSpeedInUse(e_.autoSpeed()); d != 0) {
      e_.platform().clock.SleepUntilMs(t0 + 4 * d + 15);
      return TickFlow::kEnded;
    }
  }
  return TickFlow::kBackgroundStep;
}

void StoryScreen::TimerStep() {
  RunState& run = e_.run;
  if (run.logViewOpen || run.modalActive) return;
  if (run.choiceMode == 0 || run.systemBoxOpen) {
    if (!e_.IsVoiceOrEffectPlaying()) run.voiceWait = 0;
    if (run.waitTicks > 0) {
      --run.waitTicks;
      return;
    }
    e_.AdvanceDeferredMusic();
    if (run.waitKind != 0) {
      if (AutoSpeedInUse(e_.autoSpeed()) != 0) {
        if (run.autoWaitTicks > 0) --run.autoWaitTicks;
        // Auto-advance waits for a voice or an effect still playing.
        if (run.autoWaitTicks <= 0 && e_.IsVoiceOrEffectPlaying()) run.autoWaitTicks = 1;
        if (run.autoWaitTicks <= 0) {
          bool page_end = run.waitKind == 1 || run.waitKind == 4 || run.waitKind == 5;
          if (page_end && e_.page.windowOpen) e_.NewPage();
          run.waitKind = 0;
        }
      } else if (run.waitKind != 5) {
        // The click-wait mark animates while the story waits for the player.
        e_.AnimateClickWait();
      }
    }
  } else {
    // A choice is shown: its timed branch counts down.
    e_.ChoiceTimerStep();
  }
}

void StoryScreen::MouseDown(MouseButton button, int x, int y) {
  RunState& run = e_.run;
  const bool left = button == MouseButton::kLeft;
  const bool right = button == MouseButton::kRight;
  const bool choice = run.choiceMode != 0;
  if (e_.page.windowOpen && run.skipLevel == 0 && AutoSpeedInUse(e_.autoSpeed()) != 0) {
    int32_t speed = -1;
    if (OnFasterButton(x, y)) {
      speed = std::min(AutoSpeedInUse(e_.autoSpeed()) + 1, kAutoSpeedMax);
    } else if (OnSlowerButton(x, y)) {
      speed = std::max(AutoSpeedInUse(e_.autoSpeed()) - 1, int32_t{1});
    } else if (OnSpeedBar(x, y)) {
      speed = (y - 422) / 8 + 1;
    }
    if (speed >= 0) {
      e_.autoSpeed() = speed;
      e_.vars.S(sysvar::kLastAutoSpeed) = speed;
      e_.RefreshQuickButtons();
      return;
    }
    if (!choice) {
      if (right) {
        e_.StopAutoAdvance();
      } else if (left && !e_.ClickQuickButton()) {
        if (run.waitKind != 0) {
          run.autoWaitTicks = 1;
        } else {
          e_.interp.clickThrough = true;
        }
      }
      return;
    }
  }
  if (e_.interp.charByChar && !e_.interp.needLine && run.waitKind == 0 && !choice) {
    // A click while a line prints character by character lets the rest appear at once.
    e_.interp.clickThrough = true;
  } else if (run.sleepTicks != 0) {
    run.sleepTicks = 0;
    e_.vars.S(sysvar::kTransitionInterrupted) = 1;
    return;
  } else if (run.skipLevel != 0 && !choice) {
    e_.EndSkipping();
    return;
  } else if (left) {
    if (!choice) {
      if (e_.ClickQuickButton()) return;
      e_.EndTextStop();
    } else if (run.clickGuardTicks == 0) {
      e_.TakeChoice(button);
      e_.RefreshQuickButtons();
    }
  } else if (right) {
    if (run.choiceMode == 4 || run.choiceMode == 6) {
      e_.TakeChoice(button);
    } else {
      e_.RightClickAction();
    }
    return;
  }
  run.clickGuardTicks = kClickGuard;
}

void StoryScreen::MouseMove(int x, int y) {
  switch (e_.run.choiceMode) {
    case 0:
      if (e_.run.skipLevel == 0) e_.HoverQuickButton(x, y, 0);
      break;
    case 1:
    case 2:
      e_.HoverQuickButton(x, y, 0);
      e_.HoverChoice(x, y);
      break;
    case 4:
      e_.HoverChoice(x, y);
      break;
    default:
      // A choice display of its own (the choice tree) takes the pointer.
      e_.screens.Choice(e_.run.choiceMode).MouseMove(x, y);
      break;
  }
}

void StoryScreen::MouseUp(MouseButton, int, int) {
  // A quick button held down comes back up.
  bool pressed = false;
  for (int i = 0; i < 3; ++i) {
    int32_t& state = e_.vars.S(sysvar::kPressedQuickButton + i);
    pressed = pressed || state != 0;
    state = 0;
  }
  if (pressed) e_.RefreshQuickButtons();
}

void StoryScreen::Wheel(int delta) {
  if (e_.run.choiceMode != 0) return;
  if (delta > 0) {
    if (e_.settings.WHEEL_MODE != 0) {
      e_.OpenBacklog();
    } else {
      e_.StartRewind();
    }
  } else if (delta < 0) {
    // The quick buttons take the turn first, as for a left click.
    if (!e_.ClickQuickButton()) e_.EndTextStop();
  }
}

void StoryScreen::KeyDown(int code) {
  InputState& input = e_.input;
  const int k = SwappedKey(code, e_.settings.CS_SWAP != 0);
  if (k == key::kTab) {
    e_.RightClickAction();
  } else if (k == key::kShift) {
    if (input.shiftHeld) return;  // the window system repeating the held key
    input.shiftHeld = true;
    e_.EndSkipping();
    if (AutoSpeedInUse(e_.autoSpeed()) != 0) {
      e_.StopAutoAdvance();
    } else {
      const int32_t last = e_.vars.S(sysvar::kLastAutoSpeed);
      e_.StartAutoAdvance(last != 0 ? last : 4);
    }
  } else if (k == key::kControl) {
    if (input.ctrlHeld) return;
    input.ctrlHeld = true;
    if (e_.run.skipLevel != 0) {
      e_.EndSkipping();
    } else {
      // Skipping while Ctrl is held.
      e_.StopAutoAdvance();
      e_.StartSkipping();
    }
  } else if (k == key::kLeft) {
    // A running background loop animation holds the rewind.
    if (e_.run.choiceMode == 0 && !e_.bgAnim.running()) e_.StartRewind();
  } else if (k >= key::kF1 && k < key::kF1 + 12) {
    e_.QuickKey(k - key::kF1 + 1);
  }
}

void StoryScreen::KeyUp(int code) {
  const int k = SwappedKey(code, e_.settings.CS_SWAP != 0);
  if (k == key::kControl && !e_.run.modalActive) e_.EndSkipping();
}

bool StoryScreen::KeyPress(char c) {
  switch (c) {
    case '\b':
      // A running background loop animation holds the log.
      if (!e_.bgAnim.running()) e_.OpenBacklog();
      return true;
    case 'l':
      // A running background loop animation holds loading.
      if (!e_.bgAnim.running()) e_.OpenLoadDialog();
      return true;
    case 'w':
      e_.HideWindow();
      return true;
    default:
      return false;
  }
}

}  // namespace qe
