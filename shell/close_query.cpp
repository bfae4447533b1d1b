// Closing the main window: the player's close request and the end of the run.
#include "shell/main.h"

#include "platform/cp932.h"

namespace qe {

bool TForm1::FormCloseQuery() {
  if (run.quitRequested) return true;
  SyncGlobalData(false);
  // A roll runs inside its command with the effect flags set, yet the player may close.
  Screen& mode = screens.Mode(run.idleMode);
  const bool roll = mode.TakesCloseQuestion();
  if (run.effectBusy && !roll) {
    // The command that runs the effect asks the question once the effect has ended.
    run.interruptRequest = 2;
    return false;
  }
  if (run.modalActive && !roll) return false;
  run.scriptRunning = 0;
  mode.CloseQuestion(true, false);
  BoxAnswer answer = platform_.boxes.Show(Sjis("ゲームを終了しますか？"), Sjis("確認"),
                                          BoxIcon::kQuestion, BoxButtons::kOkCancel);
  bool may_close = answer == BoxAnswer::kOk;
  if (may_close) run.interruptRequest = 1;
  // The credits script stops on a confirmed close; the staff roll ends either way.
  mode.CloseQuestion(false, may_close);
  run.scriptRunning = 1;
  return may_close;
}

void TForm1::FormDestroy() {
  PlayMusic(0);
  LeaveFullScreen();
}

}  // namespace qe
