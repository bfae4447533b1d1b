// The mouse on the scene view. The rules every screen shares run here in their fixed order
// (the special click actions, a running effect, the overlays, the pop-up flag, the voice);
// what is left goes to the screen of the current idle mode.
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

// While the guard is at least this, a click does not stop the voice.
constexpr int kVoiceGuard = 3;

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
    screens.OverlayScreen(Overlay::kConfirmationBox).MouseDown(button, x, y);
    return;
  }
  if (views.boss.shown) {
    screens.OverlayScreen(Overlay::kBossScreen).MouseDown(button, x, y);
    return;
  }
  if (left) input.popupOpen = false;
  if (run.modalActive) return;
  if (run.configScreenOpen) {
    screens.OverlayScreen(Overlay::kConfigScreen).MouseDown(button, x, y);
    return;
  }
  if (left && run.waitKind != 4 && settings.CV_THROUGH == 0 && run.clickGuardTicks < kVoiceGuard) {
    StopVoice();
  }
  if (run.logViewOpen) {
    screens.OverlayScreen(Overlay::kLogView).MouseDown(button, x, y);
    return;
  }
  screens.Mode(run.idleMode).MouseDown(button, x, y);
}

void TForm1::PBMouseMove(int x, int y) {
  input.mouse = {x, y};
  input.mouseMoved = true;
  if (run.modalActive || run.effectBusy) return;
  if (run.configScreenOpen) {
    screens.OverlayScreen(Overlay::kConfigScreen).MouseMove(x, y);
    return;
  }
  // In full-screen presentation the toolbar strip shows only near the top-left corner.
  ShowStripNearPointer(platform_.window, screenMode, x, y);
  if (run.systemBoxOpen) {
    screens.OverlayScreen(Overlay::kConfirmationBox).MouseMove(x, y);
    return;
  }
  if (run.logViewOpen) {
    screens.OverlayScreen(Overlay::kLogView).MouseMove(x, y);
    return;
  }
  screens.Mode(run.idleMode).MouseMove(x, y);
}

void TForm1::PBMouseUp(MouseButton button, int x, int y) {
  if (run.configScreenOpen) {
    screens.OverlayScreen(Overlay::kConfigScreen).MouseUp(button, x, y);
    return;
  }
  if (run.logViewOpen) {
    screens.OverlayScreen(Overlay::kLogView).MouseUp(button, x, y);
    return;
  }
  screens.Mode(run.idleMode).MouseUp(button, x, y);
}

void TForm1::FormMouseWheel(int delta, int, int) {
  if (input.wheelGuard) return;
  if (run.logViewOpen) {
    screens.OverlayScreen(Overlay::kLogView).Wheel(delta);
    return;
  }
  if (run.systemBoxOpen || run.modalActive || bgAnim.running()) return;
  input.wheelGuard = true;
  screens.Mode(run.idleMode).Wheel(delta);
  input.wheelGuard = false;
}

}  // namespace qe
