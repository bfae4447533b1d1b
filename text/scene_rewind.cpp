// Scene rewind (mode 9): the stored pages of the page history shown again, scene and all, in
// yellow with their first voice, stepping back and forth until the newest page is passed.
#include <cstring>

#include "gfx/scene.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "text/glyph_cells.h"
#include "text/name_plate.h"
#include "text/page_glyphs.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kRewindColour = 4;  // yellow
constexpr int kReturnTransition = 1;

std::string_view SceneText(const PageSnapshot& snapshot) {
  return {snapshot.scene.data(), strnlen(snapshot.scene.data(), snapshot.scene.size())};
}

void RestoreSpriteVars(VariableState& vars, const PageSnapshot& snapshot) {
  for (int i = 0; i < kSpriteVars; ++i) {
    vars.S(sysvar::kSpriteLayoutFirst + i) = snapshot.spriteVars[i];
  }
}

void SetNovel(TForm1& e, bool novel) {
  e.page.novel = novel;
  e.vars.S(sysvar::kNovelMode) = novel ? 1 : 0;
}

}  // namespace

void TForm1::StartRewind() {
  if (vars.S(sysvar::kSavingAllowed) == 0 || run.idleMode != idle::kScript) return;
  const int s39 = vars.S(sysvar::kProvisionalPage);
  if (!CanStartRewind(pageHistory, s39)) return;
  views.rewind.novelBefore = page.novel;
  run.menuLock = 1;
  menuState.MenuStateChanged();
  views.rewind.step = 2;
  run.idleMode = idle::kSceneRewind;
  ShowRewindSnapshot(RewindSlot(pageHistory, s39, views.rewind.step));
}

void TForm1::RewindStep(int direction) {
  if (run.idleMode != idle::kSceneRewind) return;
  const int s39 = vars.S(sysvar::kProvisionalPage);
  int& step = views.rewind.step;
  if (direction > 0) {
    if (!RewindOlder(pageHistory, s39, step)) return;
  } else if (!RewindNewer(step)) {
    EndRewind();
    return;
  }
  ShowRewindSnapshot(RewindSlot(pageHistory, s39, step));
}

void TForm1::ShowRewindSnapshot(int slot) {
  const PageSnapshot& shot = pageHistory.slots[HistorySlot(slot)];
  views.rewind.slot = HistorySlot(slot);
  // 1. The scene of the page: its background and sprites through the layer rebuild, with the
  //    play's own background name kept for the end of the rewind.
  const std::string_view scene = SceneText(shot);
  const size_t comma = scene.find(',');
  const std::string current = gfx.layers.backgroundName;
  gfx.layers.backgroundName = std::string(scene.substr(0, comma));
  gfx.layers.layout.text =
      comma == std::string_view::npos ? std::string() : std::string(scene.substr(comma + 1));
  RestoreSpriteVars(vars, shot);
  SetNovel(*this, shot.novel != 0);
  RebuildLayersFromNames();
  gfx.layers.backgroundName = current;
  ComposeScene();
  ApplySceneFilter();
  MarkSceneChanged();
  // 2. The window's background (novel mode: the dimmed frame).
  CopyFrame(frames.scene, frames.display);
  ComposeWindowBackground();
  if (page.novel) {
    CopyFrame(frames.dimmed, frames.display);
  } else {
    CopyRect(window.background, 0, 0, window.background.width(), window.background.height(),
             frames.display, config.TXW_OFS_X, config.TXW_OFS_Y);
    DrawNamePlate(NameLineText(shot.chars));
  }
  // 3. The stored text in yellow.
  SetTextColour(kRewindColour);
  for (const PageGlyph& g : PageGlyphs(shot.chars, nullptr, page.novel, pageLayout)) {
    RenderGlyphBytes(std::string_view(g.bytes, g.byteCount));
    DrawGlyph(frames.display, g.at.x, g.at.y);
  }
  // 4. The page's first voice.
  const std::string voice = FirstVoice(shot);
  if (!voice.empty()) PlaySound(voice);
  // 5.
  ShowFrame(frames.display);
}

void TForm1::EndRewind() {
  if (run.idleMode != idle::kSceneRewind) return;
  vars.S(sysvar::kDefaultTextColour) = kWhite;
  glyphs.defaultColour = kTextColours[0];
  SetTextColour(0);
  vars.S(sysvar::kSkipState) = 0;
  const int s39 = vars.S(sysvar::kProvisionalPage);
  const PageSnapshot& newest = pageHistory.slots[RewindSlot(pageHistory, s39, 1)];
  RestoreSpriteVars(vars, newest);
  const std::string_view scene = SceneText(newest);
  const size_t comma = scene.find(',');
  gfx.layers.layout.text =
      comma == std::string_view::npos ? std::string() : std::string(scene.substr(comma + 1));
  SetNovel(*this, views.rewind.novelBefore);
  views.rewind = RewindState{};
  run.idleMode = idle::kScript;
  RebuildLayersFromNames();
  UpdateScreen(kReturnTransition);
  run.menuLock = 0;
  menuState.MenuStateChanged();
}

}  // namespace qe
