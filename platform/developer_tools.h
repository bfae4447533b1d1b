// A developer configuration's pieces: where the developer settings live and the authors'
// windows beside the game picture. A run is a developer configuration exactly when its
// Platform record carries them (`qe run` always, `qengine --dev` and `qe play GAME --dev`);
// a player's run has none, and no developer window is ever made in it.
#pragma once
#include <string>

#include "platform/developer_views.h"

namespace qe {

struct DeveloperTools {
  // The settings folder of the run: "developer.ini" lies there (devtools/developer_settings.h).
  std::string settingsFolder;
  // The developer panel and the flag editor; without them the engine keeps their state but
  // shows nothing.
  DebugPanelView* panel = nullptr;
  FlagEditorView* flagEditor = nullptr;
};

}  // namespace qe
