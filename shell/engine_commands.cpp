// The commands of the engine as a whole: starting a new game, a cleared play-through, quitting
// and opening a document.
#include <string>

#include "script/system_variables.h"
#include "shell/main.h"
#include "shell/state_dump.h"
#include "shell/web_address.h"

namespace qe {

namespace {

constexpr int kGameClearedFlag = 999;

}  // namespace

// The shell's module: the engine-wide commands and the run state in the dump.
void TForm1::RegisterShellModule() {
  RegisterShellCommands();
  // Lower folders say the menu lock or the save and load access changed through this.
  menuState.Install([this] { UpdateMenuState(); });
  menuState.InstallTitleReturn([this] { ResetMenusForTitle(); });
  stateSections.Add(RunStateSection(*this));
}

void TForm1::RegisterShellCommands() {
  commands.Register(Command::kGameinit, [this](const CommandCall&) {
    vars.flagsF.ClearAll();
    vars.flagsT.ClearAll();
    vars.ClearGeneralVariables();
    ResetSpritePositions();
    return 0;
  });
  commands.Register(Command::kGameclr, [this](const CommandCall&) {
    // The play goes on with the new count even when the settings store refuses it.
    const ClearCountUpdate update = AddClearCount(platform_.settings, config);
    vars.S(sysvar::kClearCount) = update.count;
    if (!update.stored) errorLog.Add(update.stored.error());
    vars.flagsE.Set(kGameClearedFlag);
    SyncGlobalData(false);
    return 0;
  });
  commands.Register(Command::kExitgame, [this](const CommandCall&) {
    CloseMainWindow();
    return 1;
  });
  // The end of a replayed scene; in the story they do nothing.
  commands.Register(Command::kVend, [this](const CommandCall&) {
    EndReplayedScene();
    return 1;
  });
  commands.Register(Command::kExit, [this](const CommandCall&) {
    EndReplayedScene();
    return 1;
  });
  commands.Register(Command::kWeb, [this](const CommandCall& call) {
    platform_.documents.Open(DocumentPathForWeb(platform_.gameDir, call.argument));
    return 1;
  });
}

}  // namespace qe
