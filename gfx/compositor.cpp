// Composition of the screen: the scene from the layers, the display frame from the scene and
// the message window, and the screen update that shows it with a transition.
#include "gfx/scene.h"
#include "gfx/window_layers.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kUpdateAfterNovelBackground = 6;

}  // namespace

void TForm1::MarkSceneChanged() {
  gfx.layers.windowBackgroundStale = true;
}

void TForm1::ComposeScene() {
  SceneSettings s;
  s.overlayShown = vars.S(sysvar::kOverlayShown) == 1;
  s.overlayOrder = vars.S(sysvar::kOverlayOrder);
  s.overlayX = vars.S(sysvar::kOverlayX);
  s.overlayY = vars.S(sysvar::kOverlayY);
  s.overlayOpacity = vars.S(sysvar::kOverlayOpacity);
  s.swap = vars.S(sysvar::kSpriteOrderSwap) != 0;
  s.pastScreen = run.idleMode == idle::kSceneRewind;
  for (int i = 0; i < 10; ++i) {
    s.centreX[i] = vars.S(sysvar::kSpriteLayoutFirst + i);
    s.topY[i] = vars.S(sysvar::kSpriteLayoutFirst + 10 + i);
  }
  qe::ComposeScene(
      frames, gfx.layers.layout, s, gfx.weight,
      [this](const std::string& name, int x, int y) { DrawCompositeSprite(name, x, y); });
  MarkSceneChanged();
}

void TForm1::ApplySceneFilter() {
  qe::ApplySceneFilter(frames.scene, vars.S(sysvar::kSceneFilter), vars.S(sysvar::kDarkenLevel));
}

void TForm1::ComposeFrameWithWindow() {
  windowLayers.CleanWindow();
  // The scene is the display frame's base, the window layers lie over it: the message window
  // (text/), and later the day plate of script mode (S4, novel mode off) with the
  // title-unique screens. The frames of a running loop animation get their window areas
  // back from their clean copies first; the window layer draws the window onto them again.
  RestoreAnimWindowAreas();
  ComposeDisplayFrame(frames.scene, frames.display, windowLayers);
}

void TForm1::UpdateScreen(int t) {
  if (t == 0) return;
  run.modalActive = 1;
  CopyFrame(frames.display, frames.previous);
  ComposeScene();
  ApplySceneFilter();
  // In novel mode a changed background may first be shown on its own.
  const int novelBackground = vars.S(sysvar::kNovelBackground);
  if (vars.S(sysvar::kNovelMode) == 1 &&
      (novelBackground == 2 || (novelBackground == 1 && gfx.layers.backgroundChanged))) {
    CopyFrame(frames.scene, frames.display);
    RunTransition(t);
    CopyFrame(frames.display, frames.previous);
    if (novelBackground == 1) gfx.layers.backgroundChanged = false;
    t = kUpdateAfterNovelBackground;
  }
  ComposeFrameWithWindow();
  RunTransition(t);
}

}  // namespace qe
