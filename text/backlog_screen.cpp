// The backlog view on the engine: the darkened scene with the scroll bar, the 29 rows with
// their voice buttons, the thumb, and the mouse and wheel that scroll it or replay a voice.
#include "gfx/blend_dispatch.h"
#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kDarken = 40;  // every byte of the scene x 40 / 256
constexpr int kTextHeight = 18;
// This and the next two are x offsets into the bar picture, which holds four columns side by side;
// the normal one starts at 0.
constexpr int kPressedColumn = 64;
constexpr int kHoverColumn = 32;
constexpr int kWeightColumn = 96;
// How long a pressed arrow stays visible before the list scrolls.
constexpr int kPressMs = 50;
// The steps are added to the scroll position for up and subtracted for down.
constexpr int kArrowStep = 2;
constexpr int kWheelStep = 4;
constexpr int kBarPressGrab = 30;
constexpr int kBarDragGrab = 40;
constexpr int kButtonAreaWidth = 256;
constexpr int kButtonAreaHeight = 26;

// The bar's normal column blended into `background` through the weights of its fourth column.
void BlendBar(const Bitmap& bar, Bitmap& background) {
  // A picture too narrow for the weights at x 96 is skipped, and the view then opens without a
  // bar.
  if (bar.width() < kWeightColumn + kBacklogBarColumnWidth) return;
  Bitmap colour, weights;
  if (!colour.Resize(kBacklogBarColumnWidth, bar.height()) ||
      !weights.Resize(kBacklogBarColumnWidth, bar.height())) {
    return;
  }
  CopyRect(bar, 0, 0, kBacklogBarColumnWidth, bar.height(), colour, 0, 0);
  CopyRect(bar, kWeightColumn, 0, kBacklogBarColumnWidth, bar.height(), weights, 0, 0);
  DrawMaskedSprite(background, colour, weights, kBacklogBarX, kBacklogBarY);
}

// Gives `frame` the scene's size: a frame of that size already is kept as it is when `keep`.
bool SceneFrame(Bitmap& frame, bool keep) {
  if (keep && frame.width() == kSceneWidth && frame.height() == kSceneHeight) return true;
  return frame.Resize(kSceneWidth, kSceneHeight).ok();
}

}  // namespace

// Saves the display, prepares the background once with the bar already in it, and draws the first
// page. After that DrawBacklog only has to copy the background, and CloseBacklog puts the saved
// display back.
void TForm1::OpenBacklog() {
  BacklogViewState& v = views.backlog;
  // Opening twice must be refused: the second call would save the backlog itself as the picture to
  // return to.
  if (vars.S(sysvar::kSavingAllowed) == 0 || v.open) return;
  PlaySound("SSE09");
  // The two frames are kept from the last opening when both are overwritten whole below.
  auto sceneSized = [](const Bitmap& b) {
    return b.width() == kSceneWidth && b.height() == kSceneHeight;
  };
  const bool overwritten = sceneSized(frames.display) && sceneSized(frames.scene) &&
                           SelectedBlendPath() != BlendPath::kUnselected;
  // Leaves before `open` is set, so when a frame cannot be sized the view stays closed and the
  // menu unlocked.
  if (!SceneFrame(v.savedDisplay, overwritten) || !SceneFrame(v.background, overwritten)) return;
  // Has to come before DrawBacklog, which overwrites frames.display.
  CopyFrame(frames.display, v.savedDisplay);
  ScaleFrame(frames.scene, v.background, kDarken);
  LoadImage("sys_bl_bar", v.bar);
  LoadImage("sys_bl_cur", v.thumb);
  LoadImage("sys_blVR", v.button);
  LoadImage("sys_blVR2", v.buttonHover);
  // Needs both the loaded bar and the darkened scene, and comes after the darkening so that the
  // bar keeps its full brightness.
  BlendBar(v.bar, v.background);
  v.open = true;
  v.scroll = 0;
  // 0 is no button held, 1 the up arrow, 2 the down arrow and 3 the bar.
  v.drag = 0;
  v.hoveredArrow = 0;
  v.hoveredRow = -1;
  DrawBacklog();
  run.logViewOpen = 1;
  run.menuLock = 1;
  menuState.MenuStateChanged();
}

// Rebuilds the whole page from the background and shows it. That also wipes any hover or pressed
// picture, which the mouse methods rely on.
void TForm1::DrawBacklog() {
  BacklogViewState& v = views.backlog;
  CopyFrame(v.background, frames.display);
  // Cleared on each draw, so a row that no longer has a button cannot replay the voice of the row
  // shown there before.
  v.voices = {};
  const std::vector<BacklogRow> rows = VisibleBacklogRows(backlog, v.scroll);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    if (rows[i].button) {
      // Recorded even if the button picture is missing, so the row can still be clicked.
      v.voices[i] = rows[i].voice;
      if (!v.button.empty()) {
        DrawStackedMaskedSprite(frames.display, kBacklogTextX,
                                kBacklogButtonY + kBacklogRowPitch * row, v.button);
      }
    } else if (!rows[i].text.empty()) {
      DrawKeptText(frames.display, kBacklogTextX, kBacklogTextY + kBacklogRowPitch * row,
                   rows[i].text, kTextHeight, kTextColours[0]);
    }
  }
  const int thumbY = BacklogThumbY(backlog.count, v.scroll);
  // A negative position means there is no thumb to draw.
  if (thumbY >= 0 && !v.thumb.empty()) {
    DrawSideMaskedSprite(frames.display, kBacklogThumbX, thumbY, v.thumb);
  }
  ShowFrame(frames.display);
}

namespace {

// An arrow's cell of bar column `column` at its place on the screen.
void DrawArrowCell(TForm1& e, int column, int arrow) {
  // `arrow` must be 1 or 2, since it indexes the cell rows as arrow - 1. The cell is only drawn
  // into frames.display; the caller has to present it.
  const Bitmap& bar = e.views.backlog.bar;
  const int y = arrow == 1 ? kBacklogUpArrowY : kBacklogDownArrowY;
  CopyRect(bar, column, kBacklogArrowRows[arrow - 1], kBacklogBarColumnWidth,
           kBacklogArrowCellHeight, e.frames.display, kBacklogBarX, y);
}

}  // namespace

void TForm1::BacklogMouseDown(MouseButton button, int x, int y) {
  BacklogViewState& v = views.backlog;
  if (!v.open) return;
  if (button == MouseButton::kRight) {
    CloseBacklog();
    return;
  }
  const int count = backlog.count;
  switch (BacklogPressSpot(x, y)) {
    case BacklogSpot::kUpArrow:
    case BacklogSpot::kDownArrow: {
      const bool up = BacklogPressSpot(x, y) == BacklogSpot::kUpArrow;
      const int arrow = up ? 1 : 2;
      DrawArrowCell(*this, kPressedColumn, arrow);
      // Brings the pressed cell to the screen before the wait; the DrawBacklog after it paints the
      // arrow normal again.
      PresentDisplayRect(kBacklogBarX, up ? kBacklogUpArrowY : kBacklogDownArrowY,
                         kBacklogBarColumnWidth, kBacklogArrowCellHeight);
      platform_.clock.SleepUntilMs(platform_.clock.NowMs() + kPressMs);
      v.scroll = ScrollBacklogBy(count, v.scroll, up ? kArrowStep : -kArrowStep);
      DrawBacklog();
      // While this is set, BacklogMouseMove does nothing, so no hover picture appears until the
      // button is released.
      v.drag = arrow;
      return;
    }
    case BacklogSpot::kBar:
      // A press on the bar jumps to that place at once and also starts a drag.
      v.drag = 3;
      v.scroll = BacklogScrollFromBar(count, y, kBarPressGrab);
      DrawBacklog();
      return;
    case BacklogSpot::kText: {
      // Refers to the rows as last drawn; an empty string is a row without a voice.
      const std::string& voice = v.voices[BacklogRowAt(y)];
      if (!voice.empty()) PlaySound(voice);
      return;
    }
    case BacklogSpot::kNone:
      return;
  }
}

void TForm1::BacklogMouseMove(int x, int y) {
  BacklogViewState& v = views.backlog;
  if (!v.open) return;
  if (v.drag == 3) {
    const int scroll = BacklogScrollFromBar(backlog.count, y, kBarDragGrab);
    // Mouse moves come often, so the page is redrawn only when the scroll position really changes.
    if (scroll != v.scroll) {
      v.scroll = scroll;
      DrawBacklog();
    }
    return;
  }
  if (v.drag != 0) return;
  const BacklogSpot spot = BacklogPressSpot(x, y);
  if (spot == BacklogSpot::kUpArrow || spot == BacklogSpot::kDownArrow) {
    const int arrow = spot == BacklogSpot::kUpArrow ? 1 : 2;
    DrawArrowCell(*this, kHoverColumn, arrow);
    PresentDisplayRect(kBacklogBarX, arrow == 1 ? kBacklogUpArrowY : kBacklogDownArrowY,
                       kBacklogBarColumnWidth, kBacklogArrowCellHeight);
    v.hoveredArrow = arrow;
  } else if (v.hoveredArrow != 0) {
    // Only the redraw removes the hover cell, so it is done once, when the mouse leaves the
    // arrows.
    v.hoveredArrow = 0;
    DrawBacklog();
  }
  const int row = BacklogHoverRow(x, y);
  if (row >= 0 && row != v.hoveredRow) {
    // Comes first for two reasons: it removes the hover button of the previous row, and it fills
    // v.voices for the test below.
    DrawBacklog();
    if (!v.voices[row].empty() && !v.buttonHover.empty()) {
      const int top = kBacklogRowPitch * row + kBacklogButtonY;
      DrawStackedMaskedSprite(frames.display, kBacklogTextX, top, v.buttonHover);
      // DrawBacklog has already shown the page, so only the button's area needs presenting.
      PresentDisplayRect(kBacklogTextX, top, kButtonAreaWidth, kButtonAreaHeight);
    }
    // Set for rows without a voice too; otherwise each further move within such a row would redraw
    // the page.
    v.hoveredRow = row;
  } else if (row < 0 && v.hoveredRow >= 0) {
    v.hoveredRow = -1;
    DrawBacklog();
  }
}

// Needs no check for an open view, because 0 is also the value a closed one has.
void TForm1::BacklogMouseUp() {
  views.backlog.drag = 0;
}

void TForm1::BacklogWheel(int delta) {
  BacklogViewState& v = views.backlog;
  if (!v.open) return;
  // Only the sign of `delta` counts: each event moves 4, however far the wheel turned.
  v.scroll = ScrollBacklogBy(backlog.count, v.scroll, delta > 0 ? kWheelStep : -kWheelStep);
  DrawBacklog();
}

void TForm1::CloseBacklog() {
  BacklogViewState& v = views.backlog;
  if (!v.open) return;
  // Must happen before the state is swapped out below, as savedDisplay is part of it.
  CopyFrame(v.savedDisplay, frames.display);
  ShowFrame(frames.display);
  // The pictures are the view's own and go with it; its two frames are kept for the next
  // opening.
  BacklogViewState closed;
  // After the swap `v` is in its initial state, closed and with no pictures, and `closed` frees
  // the old ones when the method returns. The two frames are then moved back, so OpenBacklog finds
  // them at scene size.
  std::swap(v, closed);
  v.savedDisplay = std::move(closed.savedDisplay);
  v.background = std::move(closed.background);
  run.logViewOpen = 0;
  run.menuLock = 0;
  menuState.MenuStateChanged();
  vars.S(sysvar::kPressedQuickButton + 2) = 0;
  // The quick buttons are redrawn here once they exist.
}

}  // namespace qe
