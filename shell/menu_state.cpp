// Which toolbar buttons and menu entries the player may use.
#include "shell/main.h"
#include "shell/menu_ids.h"

namespace qe {

void TForm1::UpdateMenuState() {
  Window& w = platform_.window;
  auto button = [&](ToolbarButton b, bool enabled) { w.SetToolbarEnabled(b, enabled); };
  auto story = [&](int id, bool enabled) {
    w.SetMenuEntry(PopupMenuId::kStory, id, enabled, true);
  };
  if (run.menuLock) {
    for (int i = 0; i < kToolbarButtonCount; ++i) button(static_cast<ToolbarButton>(i), false);
    for (int id : {menu::kQuickLoad, menu::kQuickSave, menu::kLoad, menu::kSave, menu::kSettings}) {
      story(id, false);
    }
    return;
  }
  const auto [saveAllowed, loadAllowed] = PlayerSaveLoadAccess();
  // While a background loop animation runs, "設定", "記録", "読込", "ログ" and the save and
  // load entries are closed too.
  const bool loop = bgAnim.running();
  const bool save = saveAllowed && !loop;
  const bool load = loadAllowed && !loop;
  button(ToolbarButton::kQuit, true);
  button(ToolbarButton::kSettings, !loop);
  story(menu::kSettings, !loop);
  story(menu::kLog, !loop);
  button(ToolbarButton::kSave, save);
  story(menu::kQuickSave, save);
  story(menu::kSave, save);
  button(ToolbarButton::kLoad, load);
  story(menu::kQuickLoad, load);
  story(menu::kLoad, load);
}

void TForm1::ResetMenusForTitle() {
  SetReplayEntries(false, false);
  for (int id : {menu::kQuickLoad, menu::kQuickSave, menu::kLoad, menu::kSave}) {
    platform_.window.SetMenuEntry(PopupMenuId::kStory, id, true, true);
  }
}

void TForm1::ApplySettings() {
  // The look of the message window: its skin in the player's colour, the face and weight of
  // the game font, the glyphs again, and the story's scene redrawn with them.
  if (settingsDialogState.textSettingsChanged) {
    settingsDialogState.textSettingsChanged = false;
    BuildWindowSkin();
    glyphs.bold = settings.FONTBold != 0;
    glyphs.faceName = settings.FontName;
    NoteMissingFont(glyphs.faceName);
    RebuildGlyphCache();
    InvalidateRenderedText();  // the log view's kept rows were drawn in the old look
    if (run.idleMode == idle::kScript && run.choiceMode == 0) {
      ComposeFrameWithWindow();
      ShowFrame(frames.display);
    }
  }
  LiveSettings live = ReadLiveSettings(platform_.settings, config);
  settings.Delay = live.Delay;
  settings.charByChar = live.charByChar;
  settings.GMode = live.GMode;
  settings.SMode = live.SMode;
  interp.charByChar = live.charByChar;
  settings.SharpScale = live.SharpScale;
  platform_.window.SetSharpScaling(live.SharpScale != 0);
  ApplyScreenModeChange();
}

}  // namespace qe
