// The script commands of the saved data: the save and load lists.
#include "save/save_list.h"
#include "shell/main.h"

namespace qe {

// The saved data's module: its commands; it has no keys of the state dump yet.
void TForm1::RegisterSaveModule() {
  RegisterSaveCommands();
}

void TForm1::RegisterSaveCommands() {
  commands.Register(Command::kSave, [this](const CommandCall&) {
    EndAutoAndSkip(false);
    ShowSaveLoadDialog(kSaveList);
    return 1;
  });
  commands.Register(Command::kLoad, [this](const CommandCall&) {
    EndAutoAndSkip(false);
    ShowSaveLoadDialog(kLoadList);
    return 1;
  });
}

}  // namespace qe
