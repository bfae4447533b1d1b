// The message window's pictures and its appearance on the screen: the skin, the window
// background and its cache, showing the window, its fades and the player's hide-window action.
#include <algorithm>
#include <cstdio>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "gfx/window_blit.h"
#include "script/system_variables.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

// The fades add 8 to the new picture's weight every 10 ms.
constexpr int kFadeStep = 8;
constexpr int kFadePeriodMs = 10;

// Makes `bitmap` width x height, or empty when the configured size is not one.
void Allocate(Bitmap& bitmap, int width, int height) {
  if (!bitmap.Resize(width, height)) bitmap.Clear();
}

}  // namespace

void TForm1::CreateWindowFrames() {
  Allocate(window.background, config.TXW_SIZE_X, config.TXW_SIZE_Y);
  Allocate(window.backgroundCache, config.TXW_SIZE_X, config.TXW_SIZE_Y);
  gfx.layers.windowBackgroundStale = true;
}

void TForm1::LoadNamePlates() {
  Allocate(window.namePlateBackground, config.NP_SZ_X, config.NP_SZ_Y);
  Allocate(window.namePlateWork, config.NP_SZ_X, config.NP_SZ_Y);
  window.namePlateImages.clear();
  char name[8];
  for (int n = 1; n <= kNamePlateImageMax; ++n) {
    std::snprintf(name, sizeof name, "np%02d", n);
    Bitmap image;
    if (!LoadImage(name, image)) break;
    window.namePlateImages.push_back(std::move(image));
  }
}

void TForm1::BuildWindowSkin() {
  // A missing picture leaves an empty one: the window then shows the scene unchanged.
  window.skin.Clear();
  window.tintMask.Clear();
  LoadImage("sys_tw", window.skin);
  LoadImage("sys_tw1", window.tintMask);
  auto rgb = [](int r, int g, int b) {
    return TextRgb{static_cast<uint8_t>(std::clamp(r, 0, 255)),
                   static_cast<uint8_t>(std::clamp(g, 0, 255)),
                   static_cast<uint8_t>(std::clamp(b, 0, 255))};
  };
  WindowTint tint;
  tint.designed = rgb(config.TXW_COLOR_R, config.TXW_COLOR_G, config.TXW_COLOR_B);
  tint.player = rgb(settings.TXBG_R, settings.TXBG_G, settings.TXBG_B);
  tint.designedAlpha = config.TXW_ALPHA;
  tint.playerAlpha = settings.TXBG_A;
  TintWindowSkin(window.skin, window.tintMask, config.TXW_SIZE_X, config.TXW_SIZE_Y, tint);
  gfx.layers.windowBackgroundStale = true;
}

void TForm1::LoadClickWaitImage() {
  window.clickWaitStrip.Clear();
  LoadImage("sys_clickw", window.clickWaitStrip);
  Allocate(window.clickWaitCell, config.CLICK_WAIT_SIZE_X, config.CLICK_WAIT_SIZE_Y);
  window.clickWaitShown = false;
}

void TForm1::ComposeWindowBackground() {
  // A running loop animation builds a background for each of its frames every time.
  if (!gfx.layers.windowBackgroundStale && !bgAnim.running()) {
    CopyPicture(window.backgroundCache, window.background);
    return;
  }
  if (page.novel) {
    DimFrame(frames.scene, settings.TXBG_A2, frames.dimmed);
    return;
  }
  BlendWindowBackground(frames.scene, window.skin, config.TXW_OFS_X, config.TXW_OFS_Y,
                        window.background);
  windowDecorations.SaveBackgrounds();
  windowDecorations.Draw(2);
  CopyPicture(window.background, window.backgroundCache);
  CopyRect(window.background, config.NP_OFS_X - config.TXW_OFS_X,
           config.NP_OFS_Y - config.TXW_OFS_Y, config.NP_SZ_X, config.NP_SZ_Y,
           window.namePlateBackground, 0, 0);
  gfx.layers.windowBackgroundStale = false;
  ComposeAnimWindowBackgrounds();
}

void TForm1::InstallMessageWindowLayer() {
  // Over the display frame's base, the scene: the window's background, then the window and
  // the page. In novel mode with the window shown, ShowWindow lays the dimmed frame over the
  // whole display frame.
  windowLayers.Add([this] {
    ComposeWindowBackground();
    ShowWindow();
  });
}

void TForm1::ShowWindow() {
  if (!page.windowOpen) return;
  if (page.novel) {
    CopyFrame(frames.dimmed, frames.display);
  } else {
    CopyRect(window.background, 0, 0, window.background.width(), window.background.height(),
             frames.display, config.TXW_OFS_X, config.TXW_OFS_Y);
    ShowWindowOnAnimFrames();
  }
  windowDecorations.Draw(0);
  RedrawPageText();
  // The title-unique overlay of script mode (S4) arrives with those screens.
}

namespace {

// Fades from `from` to `to` on the window: the weight of `to` grows by 8 every 10 ms period
// until it is whole; a click ends the fade early.
void Fade(TForm1& e, const Bitmap& to, const Bitmap& from) {
  EnterBlockingMode(e.run);
  e.StartFrameClock();
  int64_t w = 0;
  while (w < kFullOpacity) {
    CrossfadeFrames(e.gfx.weight, to, from, e.frames.work, static_cast<int>(w));
    e.ShowFrame(e.frames.work);
    if (e.run.interruptRequest) break;
    w += int64_t{kFadeStep} * e.WaitFrame(kFadePeriodMs);
  }
  e.run.interruptRequest = 0;
  e.run.effectBusy = 0;
  e.run.modalActive = 0;
}

}  // namespace

void TForm1::OpenWindow() {
  if (page.windowOpen) return;
  CopyFrame(frames.display, frames.previous);
  page.windowOpen = true;
  ComposeFrameWithWindow();
  if (run.skipLevel == 0) Fade(*this, frames.display, frames.previous);
  ShowFrame(frames.display);
  page.pageEmpty = true;
}

void TForm1::CloseWindow() {
  if (!CloseWindowState(page)) return;
  // The frames of a running loop animation lose the window too.
  RestoreAnimWindowAreas();
  if (run.skipLevel == 0) Fade(*this, frames.scene, frames.display);
  ShowFrame(frames.scene);
  CopyFrame(frames.scene, frames.display);
}

void TForm1::HideWindow() {
  if (vars.S(sysvar::kSavingAllowed) == 0 || run.idleMode != idle::kScript) return;
  if (window.hiddenFrame.Resize(kSceneWidth, kSceneHeight)) {
    CopyFrame(frames.display, window.hiddenFrame);
  }
  ShowFrame(frames.scene);
  run.idleMode = idle::kWindowHidden;
  run.menuLock = 1;
  menuState.MenuStateChanged();
}

void TForm1::RestoreWindow() {
  if (run.idleMode != idle::kWindowHidden) return;
  ShowFrame(window.hiddenFrame);
  // A running loop animation showed its frames through the display frame meanwhile.
  if (bgAnim.running()) CopyFrame(window.hiddenFrame, frames.display);
  window.hiddenFrame.Clear();
  run.idleMode = idle::kScript;
  run.menuLock = 0;
  windowDecorations.Refresh();
  menuState.MenuStateChanged();
}

}  // namespace qe
