// "setname": the name dialog, the names it takes into string variables 0 and 1 and the
// settings, and S6 after it.
#include "platform/cp932.h"
#include "script/system_variables.h"
#include "settings/name_entry/player_names.h"
#include "shell/main.h"

namespace qe {

// Holds the modal count up while the dialog runs and stops auto and skip first. Without a dialog
// on the platform the names stay as they are.
void TForm1::RunNameEntry() {
  ++run.modalActive;
  EndAutoAndSkip(false);
  if (platform_.nameEntryDialog != nullptr) {
    NameEntryController dialog({std::string(vars.Name(0)), std::string(vars.Name(1))},
                               {config.DEFAULT_NAME, config.DEFAULT_NAME2});
    platform_.nameEntryDialog->ShowModal(dialog);
    const PlayerNames& names = dialog.names();
    // Done even when the dialog was not accepted, as a given name may have been taken before the
    // surname was refused. Only the store below depends on accepted().
    vars.SetName(0, names.given);
    vars.SetName(1, names.surname);
    // Read back from the variables, so the settings hold exactly what the script sees.
    settings.PlayerName = std::string(vars.Name(0));
    settings.PlayerName2 = std::string(vars.Name(1));
    if (dialog.accepted()) {
      for (const auto& [key, value] : {std::pair{"PlayerName", settings.PlayerName},
                                       std::pair{"PlayerName2", settings.PlayerName2}}) {
        if (Status stored = WritePlayerString(platform_.settings, config, key, value); !stored) {
          errorLog.Add(Utf8ToPrintableCp932(stored.error()));
        }
      }
    }
  }
  // Worked out from the current names on every run, with or without a dialog.
  vars.S(sysvar::kNamesChosen) = NamesChosenFlag(vars.Name(0), vars.Name(1), config);
  if (run.modalActive > 0) --run.modalActive;
}

void TForm1::RegisterNameEntryModule() {
  commands.Register(Command::kSetname, [this](const CommandCall&) {
    RunNameEntry();
    return 1;
  });
}

}  // namespace qe
