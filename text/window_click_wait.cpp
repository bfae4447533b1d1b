// The click-wait icon, animated on the engine timer while the story waits for a click. It is
// drawn on the window only; the display frame under it stays as it was.
#include "gfx/window_blit.h"
#include "shell/main.h"
#include "text/click_wait.h"

namespace qe {

void TForm1::AnimateClickWait() {
  // The icon rests while skipping and while a loop animation runs.
  if (run.skipLevel != 0 || bgAnim.running()) return;
  if (window.clickWaitShown) EraseClickWait();
  ++window.clickWaitTick;
  const int frame =
      ClickWaitFrame(window.clickWaitTick, config.CLICK_WAIT_TIMING, config.CLICK_WAIT_PAT);
  window.clickWaitAt = page.novel ? CellPosition(pageLayout, true, page.line, page.column)
                                  : ScreenPoint{config.CLICK_WAIT_OFS_X, config.CLICK_WAIT_OFS_Y};
  Bitmap& cell = window.clickWaitCell;
  if (!BlendClickWaitCell(frames.display, window.clickWaitStrip, frame, window.clickWaitAt.x,
                          window.clickWaitAt.y, cell)) {
    return;
  }
  const BlitRect drawn =
      BlitToSurface(platform_.window.Surface(), cell, 0, 0, cell.width(), cell.height(),
                    window.clickWaitAt.x, window.clickWaitAt.y, false);
  if (drawn.width > 0) platform_.window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
  window.clickWaitShown = true;
}

void TForm1::EraseClickWait() {
  PresentDisplayRect(window.clickWaitAt.x, window.clickWaitAt.y, window.clickWaitCell.width(),
                     window.clickWaitCell.height());
  window.clickWaitShown = false;
}

}  // namespace qe
