// What the quick buttons and the function keys do: skip and auto on and off, the auto speed,
// quick save and load, the save and load lists, the window, the voice, the log and the
// configuration.
#include <algorithm>

#include "platform/cp932.h"
#include "save/save_list.h"
#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "settings/quick_buttons.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int64_t kPressedMs = 50;
constexpr int32_t kAutoSpeedFallback = 4;

}  // namespace

void TForm1::ToggleSkip() {
  if (run.skipLevel == 0) {
    QuickButtonStateOf(qbtn::kSkip) = 2;
    run.skipLevel = 1;
  } else {
    QuickButtonStateOf(qbtn::kSkip) = 0;
    run.skipLevel = 0;
  }
  DrawQuickButtons(1);
}

void TForm1::ToggleAuto() {
  int32_t& last = vars.S(sysvar::kLastAutoSpeed);
  if (AutoSpeedInUse(autoSpeed()) == 0) {
    if (last < 1 || last > kAutoSpeedMax) last = kAutoSpeedFallback;
    QuickButtonStateOf(qbtn::kAuto) = 2;
    autoSpeed() = last;
  } else {
    QuickButtonStateOf(qbtn::kAuto) = 0;
    last = autoSpeed();
    autoSpeed() = 0;
  }
  DrawQuickButtons(1);
}

void TForm1::PressQuickButton(int code) {
  QuickButtonStateOf(code) = 2;
  DrawQuickButtons(1);
  platform_.clock.SleepUntilMs(platform_.clock.NowMs() + kPressedMs);
  QuickButtonStateOf(code) = 0;
}

bool TForm1::ClickQuickButton() {
  if (run.idleMode == idle::kSceneRewind) {
    // The voice-replay position steps to an older page, any other click to a newer one.
    RewindStep(quick.hovered == qbtn::kVoiceReplay ? 1 : -1);
    DrawQuickButtons(1);
    return true;
  }
  return RunQuickButton(quick.hovered);
}

void TForm1::QuickKey(int n) {
  const int code = QuickKeyCode(n);
  if (!QuickKeyAllowed(code, autoSpeed())) return;
  RunQuickButton(code);
}

bool TForm1::RunQuickButton(int code) {
  // The buttons and their function keys save and load only where the game lets the player.
  const SaveLoadAccess access = PlayerSaveLoadAccess();
  if ((code == qbtn::kQuickSave || code == qbtn::kSaveDialog) && !access.save) return false;
  if ((code == qbtn::kQuickLoad || code == qbtn::kLoadDialog) && !access.load) return false;
  switch (code) {
    case qbtn::kSkip:
      QuickButtonStateOf(qbtn::kAuto) = 0;
      ToggleSkip();
      return true;
    case qbtn::kAuto:
      ToggleAuto();
      return true;
    case qbtn::kHideWindow:
      StopAutoAdvance();
      PressQuickButton(code);
      HideWindow();
      return true;
    case qbtn::kQuickSave:
      PressQuickButton(code);
      QuickSave();
      DrawQuickButtons(1);
      return true;
    case qbtn::kQuickLoad:
      PressQuickButton(code);
      AskConfirmation(Sjis("クイックロードしますか？"), 1);
      DrawQuickButtons(1);
      return true;
    case qbtn::kBacklog:
      StopAutoAdvance();
      QuickButtonStateOf(code) = 2;
      DrawQuickButtons(1);
      OpenBacklog();
      QuickButtonStateOf(code) = 0;
      return true;
    case qbtn::kVoiceReplay:
      PlaySound(sound.lastVoice);
      return true;
    case qbtn::kConfig:
      OpenSettings();
      return true;
    case qbtn::kSlower:
    case qbtn::kFaster: {
      const int32_t speed = AutoSpeedInUse(autoSpeed());
      if (speed != 0) {
        autoSpeed() = code == qbtn::kSlower ? std::min(speed + 1, kAutoSpeedMax)
                                            : std::max(speed - 1, int32_t{1});
        DrawQuickButtons(1);
      }
      return true;
    }
    case qbtn::kSaveDialog:
    case qbtn::kLoadDialog:
      QuickButtonStateOf(code) = 2;
      DrawQuickButtons(1);
      QuickButtonStateOf(code) = 0;
      if (code == qbtn::kSaveDialog) {
        OpenSaveDialog();
      } else {
        OpenLoadDialog();
      }
      return true;
    default:
      return false;
  }
}

}  // namespace qe
