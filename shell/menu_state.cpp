// Which toolbar buttons the player may use. The pop-up menu entries join when the menus exist.
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

void TForm1::UpdateMenuState() {
  Window& w = platform_.window;
  if (run.menuLock) {
    for (int i = 0; i < kToolbarButtonCount; ++i) {
      w.SetToolbarEnabled(static_cast<ToolbarButton>(i), false);
    }
    return;
  }
  const int32_t access = vars.S(sysvar::kSaveAccess);
  bool save = access == 0 && vars.S(sysvar::kSavingAllowed) != 0;
  bool load = access == 0 || access == 1;
  // While a background loop animation runs, saving, loading and the settings are closed; the
  // animation arrives with the frame animations.
  w.SetToolbarEnabled(ToolbarButton::kQuit, true);
  w.SetToolbarEnabled(ToolbarButton::kSave, save);
  w.SetToolbarEnabled(ToolbarButton::kLoad, load);
  w.SetToolbarEnabled(ToolbarButton::kSettings, true);
}

void TForm1::ApplySettings() {
  // Rebuilding the window look and the glyph cache, and switching to or from full screen,
  // arrive with the window drawing, the glyphs and the screen modes.
  LiveSettings live = ReadLiveSettings(platform_.settings, config);
  settings.Delay = live.Delay;
  settings.charByChar = live.charByChar;
  settings.GMode = live.GMode;
  settings.SMode = live.SMode;
  interp.charByChar = live.charByChar;
}

}  // namespace qe
