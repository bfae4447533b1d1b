// Opening the configuration: the settings dialog or the in-game config screen, as CONFIG_MODE
// and the game's config-screen pictures choose.
#include "shell/main.h"

namespace qe {

void TForm1::OpenSettings() {
  PlaySound("SSE07");
  run.scriptRunning = 0;
  run.menuLock = 1;
  menuState.MenuStateChanged();
  if (!GameHasConfigScreen()) settings.CONFIG_MODE = 1;
  if (settings.CONFIG_MODE != 0) {
    ShowSettingsDialog();
    return;
  }
  // The config screen keeps the story paused and the menu closed until it closes.
  OpenConfigScreen();
}

void TForm1::ShowSettingsDialog() {
  // The dialog is modal: the interpreter waits and the menu is closed while it is up; the
  // timer (and the music) goes on.
  ++run.modalActive;
  run.scriptRunning = 0;
  run.menuLock = 1;
  menuState.MenuStateChanged();
  if (platform_.settingsDialog != nullptr) RunSettingsDialog();
  ApplySettings();
  run.menuLock = 0;
  menuState.MenuStateChanged();
  run.scriptRunning = 1;
  if (run.modalActive > 0) --run.modalActive;
}

}  // namespace qe
