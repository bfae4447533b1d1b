// A scene list's item replays its scene as the story (mode 0, returnTarget 1); the scene's end
// comes back to the view's page.
#include <algorithm>

#include "data/archives.h"
#include "platform/cp932_text.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kDayPlate = 4;  // S4: the day plate of the title-unique screens

bool BuildsWindowSkin(std::string_view script) {
  const char c = script.empty() ? '\0' : static_cast<char>(script[0] & ~0x20);
  return c == 'K' || c == 'V' || c == 'F';
}

}  // namespace

bool TForm1::ScriptExists(std::string_view name) {
  return !name.empty() && name.size() <= kScriptNameMaxBytes &&
         static_cast<bool>(FindEntry(archives, ArchiveFamily::kScript, UpperSjis(name)));
}

void TForm1::ReplayViewScene(int item) {
  CgViewerState& v = viewer;
  const std::string script = v.view.pages[v.page].items[item].script;
  // A scene whose script is missing would leave the story half-replaced; the view stays.
  if (!ScriptExists(script)) {
    errorLog.Add("view " + v.view.name + ": the scene script \"" + script + "\" does not exist");
    return;
  }
  v.back.script = scripts.currentName;
  v.back.readPos = scripts.main.pos;
  v.back.calls = interp.calls;
  run.returnTarget = 1;
  interp.calls.Clear();
  run.idleMode = idle::kScript;
  if (BuildsWindowSkin(script)) BuildWindowSkin();
  ResetInterpreterWait();
  CloseWindowState(page);
  vars.S(sysvar::kSkipState) = 0;
  scripts.currentName = script;
  LoadScript(script, kMainScript);
  vars.S(sysvar::kSavingAllowed) = 1;
  SetReplayEntries(false, true);
  SetSaveLoadEntries(false);
  v.hovered = 0;
}

void TForm1::ReturnToView() {
  CgViewerState& v = viewer;
  StopLoopEffect();
  run.returnTarget = 0;
  if (!v.open) return;  // the view was left some other way (the title, a load)
  ResetInterpreterWait();
  LoadScript(v.back.script, kMainScript);
  scripts.main.pos = std::clamp(v.back.readPos, 0, scripts.main.size);
  interp.calls = v.back.calls;
  scripts.currentName = v.back.script;
  CloseWindowState(page);
  vars.S(sysvar::kNovelMode) = 0;
  vars.S(kDayPlate) = 0;
  run.skipLevel = 0;
  StopLoopEffect();
  PlayMusic(v.view.music);
  vars.S(sysvar::kSavingAllowed) = 0;
  run.idleMode = idle::kCgViewer;
  // A loop animation the replayed scene started ends with it, before the page covers it.
  StopBackgroundAnimation();
  DrawViewPage();
  SetReplayEntries(false, false);
  SetSaveLoadEntries(true);
  run.sleepTicks = 0;
}

}  // namespace qe
