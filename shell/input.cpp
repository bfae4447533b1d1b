// The player's actions that the mouse, the keys and the menus share: ending a text stop,
// skipping, auto-advance and the save and load dialogs.
#include "save/save_list.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

void TForm1::EndTextStop() {
  if (run.waitKind == 1 || run.waitKind == 4 || run.waitKind == 5) {
    NewPage();
  } else if (run.waitKind == 2) {
    EraseClickWait();
  }
  run.waitKind = 0;
}

void TForm1::StartSkipping() {
  StopVoice();
  vars.S(sysvar::kSkipState) = 2;
  run.skipLevel = 1;
  RefreshQuickButtons();
}

void TForm1::EndSkipping() {
  vars.S(sysvar::kSkipState) = 0;
  run.skipLevel = 0;
  RefreshQuickButtons();
}

void TForm1::StartAutoAdvance(int32_t speed) {
  autoSpeed() = speed;
  RefreshQuickButtons();
}

void TForm1::StopAutoAdvance() {
  autoSpeed() = 0;
  vars.S(sysvar::kAutoState) = 0;
  RefreshQuickButtons();
}

SaveLoadAccess TForm1::PlayerSaveLoadAccess() {
  return SaveLoadAccessOf(vars.S(sysvar::kSaveAccess), vars.S(sysvar::kSavingAllowed));
}

void TForm1::OpenSaveDialog() {
  if (!PlayerSaveLoadAccess().save || run.effectBusy) return;
  PlaySound("SSE05");
  ShowSaveLoadDialog(kSaveList);
}

void TForm1::OpenLoadDialog() {
  if (!PlayerSaveLoadAccess().load || run.effectBusy) return;
  PlaySound("SSE06");
  ShowSaveLoadDialog(kLoadList);
}

void TForm1::PlayerQuickSave() {
  if (PlayerSaveLoadAccess().save) QuickSave();
}

}  // namespace qe
