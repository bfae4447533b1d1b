// The screens of the idle modes and the overlays: one line each. A new screen adds its line
// here; the input rules, the idle tick, the timer and the painting find it through the table.
#include "script/confirmation_screen.h"
#include "shell/main.h"
#include "shell/story_screen.h"
#include "text/text_screens.h"

namespace qe {

void TForm1::RegisterScreens() {
  screens.SetMode(idle::kScript, MakeStoryScreen(*this));
  screens.SetMode(idle::kWindowHidden, MakeHiddenWindowScreen(*this));
  screens.SetMode(idle::kSceneRewind, MakeSceneRewindScreen(*this));

  screens.SetOverlay(Overlay::kConfirmationBox, MakeConfirmationScreen(*this));
  screens.SetOverlay(Overlay::kBossScreen, MakeBossScreen(*this));
  screens.SetOverlay(Overlay::kLogView, MakeLogViewScreen(*this));
}

}  // namespace qe
