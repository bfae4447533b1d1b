// Entering and leaving full screen from the engine, and the switch after the player changed
// the screen mode.
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int64_t kModeSwitchPauseMs = 100;

}  // namespace

void TForm1::EnterFullScreen() {
  EnterScreenMode(platform_.window, screenMode, settings.SMode);
}

void TForm1::LeaveFullScreen() {
  LeaveScreenMode(platform_.window, screenMode);
}

void TForm1::ApplyScreenModeChange() {
  if (screenMode.fullScreen == settings.SMode) return;
  // Input during the pauses starts no script work.
  const int wasModal = run.modalActive;
  run.modalActive = 1;
  auto pause = [this] { WaitUntil(platform_.clock.NowMs() + kModeSwitchPauseMs); };
  if (screenMode.fullScreen == 1) {
    pause();
    LeaveFullScreen();
  }
  if (settings.SMode != kWindowMode) {
    EnterFullScreen();
    pause();
  }
  run.modalActive = wasModal;
  if (Status stored = WritePlayerInteger(platform_.settings, config, "SMode", settings.SMode);
      !stored) {
    errorLog.Add(Utf8ToPrintableCp932(stored.error()));
  }
}

}  // namespace qe
