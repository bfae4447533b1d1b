// The commands of the message window.
#include "script/script_number.h"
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
}

}  // namespace qe
