// Back to the title: the story's state is reset and the title script "STITLE" starts.
#include "gfx/scene.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

void TForm1::ReturnToTitle() {
  StopBackgroundAnimation();
  vars.S(4) = 0;
  PlayMusic(0);
  // A choice replay ends.
  vars.S(sysvar::kRecordState) = 1;
  vars.S(sysvar::kRecordChoice) = vars.S(sysvar::kRecordCount);
  vars.S(sysvar::kOverlayShown) = 0;
  // The map screen (mode 4) lets go of its pictures; a shown choice tree ends.
  screens.Mode(run.idleMode).LeaveForTitle();
  screens.Choice(run.choiceMode).LeaveForTitle();
  menuState.ReturnedToTitle();
  run.returnTarget = 0;
  run.systemBoxOpen = 0;
  if (run.choiceMode == 1 || run.choiceMode == 2) {
    // A shown select's plates give way to the scene they covered.
    CopyFrame(choice.background, frames.display);
    ShowFrame(frames.display);
  }
  run.choiceMode = 0;
  CloseWindow();
  interp.calls.Clear();
  scripts.currentName = "STITLE";
  LoadScript("STITLE", kMainScript);
  run.choiceMode = 0;
  run.waitKind = 0;
  run.idleMode = idle::kScript;
}

}  // namespace qe
