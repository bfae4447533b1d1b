// The commands of the message window.
#include "script/script_number.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

void TForm1::RegisterTextCommands() {
  // "tw_set N": clears the page text and marks the window open (N != 0) or closed, without
  // drawing anything.
  commands.Register(Command::kTwSet, [this](const CommandCall& call) {
    ClearPageText(page);
    page.windowOpen = ArgumentNumber(call.argument) != 0;
    return 0;
  });
  // "mode N": the full-screen novel layout on or off; the step ends after the screen update.
  commands.Register(Command::kMode, [this](const CommandCall& call) {
    SetNovelMode(ArgumentNumber(call.argument));
    return 1;
  });
  commands.Register(Command::kWinOpen, [this](const CommandCall&) {
    OpenWindow();
    return 0;
  });
  // "win_close" fades the window out in normal mode only.
  commands.Register(Command::kWinClose, [this](const CommandCall&) {
    if (vars.S(sysvar::kNovelMode) == 0 && page.windowOpen) CloseWindow();
    return 0;
  });
}

}  // namespace qe
