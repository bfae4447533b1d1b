// The quick buttons on the screen: their pictures at start-up, the backgrounds saved with the
// window's, drawing the column, the hide button and the auto bar, and the pointer's hover.
#include <algorithm>
#include <array>

#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "settings/quick_button_drawing.h"
#include "settings/quick_buttons.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

// Copies `part` whole into `to` at (x, y).
void Put(const Bitmap& part, Bitmap& to, int x, int y) {
  CopyRect(part, 0, 0, part.width(), part.height(), to, x, y);
}

// `saved` becomes the width x height area of `from` at (x, y).
void Save(const Bitmap& from, int x, int y, int width, int height, Bitmap& saved) {
  if (width <= 0 || height <= 0 || !saved.Resize(width, height)) {
    saved.Clear();
    return;
  }
  CopyRect(from, x, y, width, height, saved, 0, 0);
}

}  // namespace

int32_t& TForm1::QuickButtonStateOf(int code) {
  return vars.S(kQuickStateFirst - 1 + code);
}

void TForm1::LoadQuickButtonImages() {
  // A missing picture stays empty: the column is then blank and the keys still act.
  for (Bitmap* b : {&quick.buttons, &quick.hideButton, &quick.autoBar, &quick.autoTick}) {
    b->Clear();
  }
  LoadImage("sys_qbtn", quick.buttons);
  LoadImage("sys_qbtn2", quick.hideButton);
  LoadImage("sys_autobar", quick.autoBar);
  LoadImage("sys_auto", quick.autoTick);
  quick.drawn.reset();
}

void TForm1::SaveQuickButtonBackgrounds() {
  Save(window.background, kQuickColumn.x, kQuickColumn.y, kQuickColumn.width, kQuickColumn.height,
       quick.columnSaved);
  Save(window.background, kHideButton.x, kHideButton.y, kHideButton.width, kHideButton.height,
       quick.hideSaved);
  // Under the auto bar: the scene, with the window's own picture where the window lies over it.
  Save(frames.scene, kAutoBarX, kAutoBarY, quick.autoBar.width() / 2, quick.autoBar.height(),
       quick.autoBarSaved);
  CopyRect(window.background, kAutoBarX - config.TXW_OFS_X, kAutoBarY - config.TXW_OFS_Y,
           quick.autoBarSaved.width(), quick.autoBarSaved.height(), quick.autoBarSaved, 0, 0);
  quick.drawn.reset();
}

void TForm1::DrawQuickButtons(int target) {
  if (run.idleMode != idle::kScript && run.idleMode != idle::kSceneRewind) return;
  // A window fade runs as a blocking effect; a loop animation holds the buttons too.
  if (run.effectBusy || bgAnim.running()) return;
  const int32_t speed = AutoSpeedInUse(autoSpeed());
  int32_t& auto_state = QuickButtonStateOf(qbtn::kAuto);
  // What the screen shows under the bar: in novel mode the dimmed frame.
  Bitmap novel_under_bar;
  if (page.novel) {
    Save(frames.dimmed, kAutoBarX, kAutoBarY, quick.autoBar.width() / 2, quick.autoBar.height(),
         novel_under_bar);
  }
  const Bitmap& under_bar = page.novel ? novel_under_bar : quick.autoBarSaved;
  if (speed > 0) {
    DrawAutoBar(under_bar, quick.autoBar, quick.autoTick, speed, quick.autoBarDrawn);
    auto_state = 2;
  } else {
    Save(under_bar, 0, 0, under_bar.width(), under_bar.height(), quick.autoBarDrawn);
    if (auto_state == 2) auto_state = 0;
  }
  int32_t& skip_state = QuickButtonStateOf(qbtn::kSkip);
  if (run.skipLevel != 0 && skip_state == 0) skip_state = 2;

  std::array<int32_t, qbtn::kCount> states{};
  for (int code = 1; code <= qbtn::kCount; ++code) states[code - 1] = QuickButtonStateOf(code);
  const bool shown = page.windowOpen || page.novel;
  std::array<int32_t, 14> drawn{};
  std::copy(states.begin(), states.end(), drawn.begin());
  drawn[12] = speed;
  drawn[13] = shown ? 1 : 0;
  if (target == 1 && quick.drawn == drawn) return;
  quick.drawn = drawn;
  DrawQuickColumn(quick.columnSaved, quick.buttons, states, quick.column);
  DrawHideButton(quick.hideSaved, quick.hideButton, QuickButtonStateOf(qbtn::kHideWindow),
                 quick.hide);

  const int column_x = config.TXW_OFS_X + kQuickColumn.x;
  const int column_y = config.TXW_OFS_Y + kQuickColumn.y;
  const int hide_x = config.TXW_OFS_X + kHideButton.x;
  const int hide_y = config.TXW_OFS_Y + kHideButton.y;
  // In novel mode no window background is composed, so what was saved under the buttons
  // belongs to an earlier page: on the screen they stand on this page's dimmed frame. The
  // window's background keeps the buttons drawn over its own picture.
  Bitmap novel_column, novel_hide;
  if (page.novel) {
    Bitmap under;
    Save(frames.dimmed, column_x, column_y, kQuickColumn.width, kQuickColumn.height, under);
    DrawQuickColumn(under, quick.buttons, states, novel_column);
    Save(frames.dimmed, hide_x, hide_y, kHideButton.width, kHideButton.height, under);
    DrawHideButton(under, quick.hideButton, QuickButtonStateOf(qbtn::kHideWindow), novel_hide);
  }
  const Bitmap& column = page.novel ? novel_column : quick.column;
  const Bitmap& hide = page.novel ? novel_hide : quick.hide;
  if (shown) {
    Put(column, frames.display, column_x, column_y);
    Put(hide, frames.display, hide_x, hide_y);
    Put(quick.autoBarDrawn, frames.display, kAutoBarX, kAutoBarY);
    if (target == 1) {
      PresentDisplayRect(column_x, column_y, column.width(), column.height());
      PresentDisplayRect(hide_x, hide_y, hide.width(), hide.height());
      PresentDisplayRect(kAutoBarX, kAutoBarY, quick.autoBarDrawn.width(),
                         quick.autoBarDrawn.height());
    }
  }
  if (target == 1 || target == 2) {
    // The bar goes into the window's background too where the window lies under it, so a new
    // page, which puts the background over the old text, keeps it.
    const int bar_x = kAutoBarX - config.TXW_OFS_X;
    const int bar_y = kAutoBarY - config.TXW_OFS_Y;
    for (Bitmap* background : {&window.background, &window.backgroundCache}) {
      Put(quick.column, *background, kQuickColumn.x, kQuickColumn.y);
      Put(quick.hide, *background, kHideButton.x, kHideButton.y);
      if (!page.novel) Put(quick.autoBarDrawn, *background, bar_x, bar_y);
    }
  }
}

void TForm1::RefreshQuickButtons() {
  DrawQuickButtons(1);
}

void TForm1::InstallQuickButtons() {
  windowDecorations.Install([this] { SaveQuickButtonBackgrounds(); },
                            [this](int target) { DrawQuickButtons(target); },
                            [this] { RefreshQuickButtons(); });
  quickButtonNotifier.Install([this] { RefreshQuickButtons(); });
}

void TForm1::HoverQuickButton(int x, int y, int action) {
  // The save and load list runs modally.
  if (run.modalActive) return;
  const bool rewind = run.idleMode == idle::kSceneRewind;
  if (run.idleMode != idle::kScript && !rewind) return;
  // A button a script has hidden stays hidden.
  for (int code = 1; code <= qbtn::kCount; ++code) QuickButtonStateOf(code) &= kQuickStateHidden;
  QuickHoverRules rules;
  rules.sceneRewind = rewind;
  rules.autoOn = AutoSpeedInUse(autoSpeed()) != 0;
  rules.unreadLine = !interp.alreadyRead;
  rules.seenOnly = interp.seenOnly;
  rules.choiceShown = run.choiceMode != 0;
  // A replay from recollection mode, a loop animation, or any mode but the story, holds
  // saving and loading.
  rules.saveLoadHeld = run.returnTarget == 2 || bgAnim.running() || run.idleMode != idle::kScript;
  int code = RefuseQuickHover(QuickButtonAt(x, y, config.TXW_OFS_X, config.TXW_OFS_Y), rules);
  if (action < 3 && code != quick.hovered) {
    if (code != 0) {
      int32_t& state = QuickButtonStateOf(code);
      if (state != 0) {
        code = 0;
      } else {
        state = 1;
      }
    }
    DrawQuickButtons(1);
  }
  quick.hovered = code;
}

}  // namespace qe
