// Recollection mode's replays: one scene, or a record's scenes in order, each as the script
// "k_" + its script name; the way on to the next scene and back to the screen; the exit button
// and the naming of a record.
#include "modes/recollection/recollection_mode.h"
#include "platform/cp932_text.h"
#include "shell/main.h"
#include "shell/menu_ids.h"

namespace qe {

namespace {

constexpr std::string_view kReplayPrefix = "k_";

// The entry is kept enabled; only its visibility changes.
void ShowReplayEntry(Window& w, int id, bool visible) {
  w.SetMenuEntry(PopupMenuId::kQuit, id, true, visible);
}

void EnableSaveAndLoadEntries(Window& w, bool enabled) {
  for (int id : {menu::kQuickLoad, menu::kQuickSave, menu::kLoad, menu::kSave}) {
    w.SetMenuEntry(PopupMenuId::kStory, id, enabled, true);
  }
}

}  // namespace

// Makes a playlist of one scene: the 0 behind it is what later sends NextRecollectionScene back to
// the screen.
void RecollectionMode::ReplayScene(int32_t line) {
  RecollectionState& r = s();
  r.playlist.fill(0);
  r.playlist[0] = line;
  r.playPosition = 0;
  if (!LoadPlaylistEntry()) return;  // the screen stays
  EnterReplay();
}

// Works on a copy of the chosen record, so the saved lines are not touched by the replay. An empty
// record, or one without a playable scene, leaves the screen as it is.
void RecollectionMode::PlayRecord() {
  RecollectionState& r = s();
  r.playlist = e_.saves.recollectionRecords.lines[static_cast<size_t>(r.slot)];
  r.playPosition = 0;
  if (r.playlist[0] == 0 || !LoadPlaylistEntry()) return;
  EnterReplay();
  // Looked up after LoadPlaylistEntry, which may have moved playPosition past unplayable entries.
  // The bound is tested first, since a full record has no 0 behind its last entry.
  const bool more = r.playPosition + 1 < kRecollectionEntries &&
                    r.playlist[static_cast<size_t>(r.playPosition) + 1] != 0;
  ShowReplayEntry(e_.platform().window, menu::kSceneSkip, more);
}

// Loads the first playable scene from playPosition on and leaves playPosition on it. With the
// playlist 7, 9, 0 and 7 being no scene, it ends at position 1 with scene 9 loaded. False means
// that a 0 or the end of the playlist came first.
bool RecollectionMode::LoadPlaylistEntry() {
  RecollectionState& r = s();
  for (; r.playPosition < kRecollectionEntries; ++r.playPosition) {
    const int32_t line = r.playlist[static_cast<size_t>(r.playPosition)];
    if (line == 0) return false;
    // Tested before `line` is used as an index into the list's scripts.
    if (!r.list.IsScene(line)) {
      e_.errorLog.Add("recollection: list line " + std::to_string(line) +
                      " is no scene; it is passed over");
      continue;
    }
    const std::string name = std::string(kReplayPrefix) + r.list.script[static_cast<size_t>(line)];
    if (e_.LoadScript(name, kMainScript)) {
      e_.scripts.currentName = name;
      // The scene starts with an empty call stack; the calls of the script that opened the screen
      // are kept in returnPoint.
      e_.interp.calls.Clear();
      e_.ResetInterpreterWait();
      e_.page.windowOpen = false;
      return true;
    }
    e_.errorLog.Add("recollection: the script " + name + " is missing; the scene is passed over");
  }
  return false;
}

// Called only after LoadPlaylistEntry has put the scene in the main script, because the idle mode
// set here lets that script run. The value 2 in returnTarget marks a replay, and the two ways out
// of it test for it.
void RecollectionMode::EnterReplay() {
  RecollectionState& r = s();
  // The records as edited so far are kept before the screen is left.
  e_.SyncGlobalData(false);
  e_.run.idleMode = idle::kScript;
  e_.run.returnTarget = 2;
  Window& w = e_.platform().window;
  ShowReplayEntry(w, menu::kBackToSceneChoice, true);
  e_.input.replayEntriesShown = true;
  // Saving and loading stay disabled through all scenes of the replay, until ReturnToRecollection
  // enables them again.
  EnableSaveAndLoadEntries(w, false);
  r.hover = kHoverNone;
}

void RecollectionMode::NextRecollectionScene() {
  if (e_.run.returnTarget != 2) return;
  e_.StopLoopEffect();
  RecollectionState& r = s();
  ++r.playPosition;
  if (!LoadPlaylistEntry()) {
    ReturnToRecollection();
    return;
  }
  const bool more = r.playPosition + 1 < kRecollectionEntries &&
                    r.playlist[static_cast<size_t>(r.playPosition) + 1] != 0;
  Window& w = e_.platform().window;
  // This only takes the skip entry away before the last scene; PlayRecord is where it gets shown.
  if (!more) ShowReplayEntry(w, menu::kSceneSkip, false);
  ShowReplayEntry(w, menu::kBackToSceneChoice, true);
}

void RecollectionMode::ReturnToRecollection() {
  // returnTarget is set to 0 below, so a second call for the same replay does nothing.
  if (e_.run.returnTarget != 2) return;
  RecollectionState& r = s();
  e_.StopLoopEffect();
  e_.run.returnTarget = 0;
  e_.ResetInterpreterWait();
  const RecollectionReturnPoint& back = r.returnPoint;
  if (e_.LoadScript(back.name, kMainScript)) {
    // The saved position is held to the size of the script just loaded, so reading cannot start
    // behind its end.
    e_.scripts.main.pos = std::min(back.readPos, e_.scripts.main.size);
  }
  e_.scripts.currentName = back.name;
  e_.interp.calls = back.calls;
  e_.interp.needLine = true;
  e_.run.sleepTicks = 0;
  e_.page.windowOpen = false;
  e_.run.idleMode = idle::kRecollection;
  r.hover = kHoverNone;
  r.drag = {};
  // The screen's timer stood still during the replay: a double click begun before it is over.
  r.doubleClickTicks = 0;
  Redraw();
  Window& w = e_.platform().window;
  ShowReplayEntry(w, menu::kSceneSkip, false);
  ShowReplayEntry(w, menu::kBackToSceneChoice, false);
  e_.input.replayEntriesShown = false;
  e_.PlayMusic(1);
  EnableSaveAndLoadEntries(w, true);
}

// Frees the pictures and stops the preview, then hands control back to the script. The list, the
// tab, the chosen slot and the scroll position are left as they are.
void RecollectionMode::ExitRecollection() {
  RecollectionState& r = s();
  for (Bitmap* picture :
       {&r.screen, &r.lit, &r.plates, &r.panel, &r.dragLabel, &r.thumbnail, &r.previewBox}) {
    picture->Clear();
  }
  r.preview = {};
  r.hover = kHoverNone;
  Window& w = e_.platform().window;
  ShowReplayEntry(w, menu::kSceneSkip, false);
  ShowReplayEntry(w, menu::kBackToSceneChoice, false);
  e_.input.replayEntriesShown = false;
  // The records as edited are kept when the screen closes.
  e_.SyncGlobalData(false);
  e_.run.idleMode = idle::kScript;
}

void RecollectionMode::RenameRecord() {
  SlotNameDialog* dialog = e_.platform().slotNameDialog;
  if (!dialog) return;
  RecollectionState& r = s();
  // A reference into the saved records: assigning to it below changes the record itself.
  std::string& name = e_.saves.recollectionRecords.names[static_cast<size_t>(r.slot)];
  // Set just for the time the dialog is open.
  e_.run.modalActive = 1;
  const std::optional<std::string> typed = dialog->AskName(name);
  e_.run.modalActive = 0;
  // No value from the dialog keeps the old name; a typed one is cut to kSlotNameKeptBytes.
  if (typed) name = std::string(TruncateSjis(*typed, kSlotNameKeptBytes));
  r.hover = kHoverNone;
  DrawPanel();
  ShowFrame();
}

}  // namespace qe
