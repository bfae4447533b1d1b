// The player's input while the story runs. Only the rules whose targets exist are here; the
// menus, quick buttons, log, choices and key commands join as their screens arrive.
#include "shell/main.h"

namespace qe {

void TForm1::PBMouseDown(MouseButton button, int /*x*/, int /*y*/) {
  if (button != MouseButton::kLeft) return;
  if (run.effectBusy) {
    // A click cuts a running transition or animation short.
    run.interruptRequest = 1;
    return;
  }
  if (run.idleMode == idle::kWindowHidden && !run.modalActive) {
    // Any click brings back the window the player hid.
    RestoreWindow();
    return;
  }
  if (run.modalActive || run.idleMode != idle::kScript) return;
  if (run.sleepTicks != 0) {
    run.sleepTicks = 0;
    return;
  }
  if (run.choiceMode == 0 && run.waitKind == 0) {
    // A click while a line prints lets the rest of it appear at once.
    interp.clickThrough = true;
    return;
  }
  if (run.choiceMode == 0) {
    // Ends the text stop: the click-wait mark goes; a page end starts the next page.
    if (window.clickWaitShown) EraseClickWait();
    if (run.waitKind == 1 || run.waitKind == 4 || run.waitKind == 5) NewPage();
    run.waitKind = 0;
    run.clickGuardTicks = 5;
  }
}

void TForm1::PBMouseUp(MouseButton, int, int) {}
void TForm1::PBMouseMove(int, int) {}
void TForm1::FormMouseWheel(int, int, int) {}
void TForm1::FormKeyDown(int) {
  // Any key brings back the window the player hid.
  if (run.idleMode == idle::kWindowHidden && !run.modalActive) RestoreWindow();
}
void TForm1::FormKeyUp(int) {}
void TForm1::FormKeyPress(char) {}
void TForm1::ToolbarClick(ToolbarButton) {}
void TForm1::MenuChosen(PopupMenuId, int) {}

}  // namespace qe
