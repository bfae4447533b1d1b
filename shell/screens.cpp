// The screens of the idle modes and the overlays: one line each. A new screen adds its line
// here; the input rules, the idle tick, the timer, the painting and the state dump find it.
#include "modes/cg_viewer/cg_viewer_screen.h"
#include "modes/choice_tree/choice_tree_screen.h"
#include "modes/credits/credits_screens.h"
#include "modes/recollection/recollection_screen.h"
#include "modes/title_screen/title_screens.h"
#include "script/confirmation_screen.h"
#include "settings/config_screen/config_screen_overlay.h"
#include "shell/main.h"
#include "shell/story_screen.h"
#include "text/text_screens.h"

namespace qe {

void TForm1::RegisterScreens() {
  SetModeScreen(idle::kScript, MakeStoryScreen(*this));
  SetModeScreen(idle::kWindowHidden, MakeHiddenWindowScreen(*this));
  SetModeScreen(idle::kCgViewer, MakeCgViewerScreen(*this));
  SetModeScreen(idle::kSceneRewind, MakeSceneRewindScreen(*this));
  SetModeScreen(idle::kCredits, MakeCreditsScreen(*this));
  SetModeScreen(idle::kStaffRoll, MakeStaffRollScreen(*this));
  SetModeScreen(idle::kTitleScreen, MakeTitleScreen(*this));
  SetChoiceScreen(6, MakeChoiceTreeScreen(*this));
  SetModeScreen(idle::kRecollection, MakeRecollectionScreen(*this));

  SetOverlayScreen(Overlay::kConfirmationBox, MakeConfirmationScreen(*this));
  SetOverlayScreen(Overlay::kBossScreen, MakeBossScreen(*this));
  SetOverlayScreen(Overlay::kLogView, MakeLogViewScreen(*this));
  SetOverlayScreen(Overlay::kConfigScreen, MakeConfigScreen(*this));
}

// A screen's keys of the state dump become a section; the writer asks the table for the
// screen at dump time.
void TForm1::SetModeScreen(int mode, std::unique_ptr<Screen> screen) {
  std::vector<std::string> keys = screen ? screen->StateKeys() : std::vector<std::string>{};
  screens.SetMode(mode, std::move(screen));
  if (!keys.empty()) {
    stateSections.Add(
        {keys, [this, mode](nlohmann::json& out) { screens.Mode(mode).WriteState(out); }});
  }
}

void TForm1::SetChoiceScreen(int choiceMode, std::unique_ptr<Screen> screen) {
  std::vector<std::string> keys = screen ? screen->StateKeys() : std::vector<std::string>{};
  screens.SetChoice(choiceMode, std::move(screen));
  if (!keys.empty()) {
    stateSections.Add({keys, [this, choiceMode](nlohmann::json& out) {
                         screens.Choice(choiceMode).WriteState(out);
                       }});
  }
}

void TForm1::SetOverlayScreen(Overlay overlay, std::unique_ptr<Screen> screen) {
  std::vector<std::string> keys = screen ? screen->StateKeys() : std::vector<std::string>{};
  screens.SetOverlay(overlay, std::move(screen));
  if (!keys.empty()) {
    stateSections.Add({keys, [this, overlay](nlohmann::json& out) {
                         screens.OverlayScreen(overlay).WriteState(out);
                       }});
  }
}

}  // namespace qe
