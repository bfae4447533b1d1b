// The end of a replayed scene, shared by the CG viewer's scene lists (returnTarget 1) and
// recollection mode (returnTarget 2): the commands "vend" and "exit", "end" at call depth 0,
// and the "終了" menu's "シーンスキップ" and "シーン選択に戻る".
#include "shell/main.h"
#include "shell/menu_ids.h"

namespace qe {

void TForm1::EndReplayedScene() {
  switch (run.returnTarget) {
    case 1:
      ReturnToView();
      break;
    case 2:
      NextRecollectionScene();
      break;
    default:
      break;  // the story: nothing, the script goes on
  }
}

void TForm1::SetReplayEntries(bool skipShown, bool backShown) {
  Window& w = platform_.window;
  w.SetMenuEntry(PopupMenuId::kQuit, menu::kSceneSkip, true, skipShown);
  w.SetMenuEntry(PopupMenuId::kQuit, menu::kBackToSceneChoice, true, backShown);
  input.replayEntriesShown = skipShown || backShown;
}

}  // namespace qe
