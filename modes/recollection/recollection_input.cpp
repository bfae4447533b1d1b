// Recollection mode's input: hovering over the list, the record panel and the buttons, clicks
// on tabs and sub-tabs, dragging scenes into and within a record, the double click that replays
// a scene, the right click that previews one, scrolling the list, and the 55 ms timer step.
#include <algorithm>

#include "gfx/layer_args.h"
#include "gfx/scene.h"
#include "modes/recollection/recollection_mode.h"
#include "modes/recollection/recollection_preview.h"
#include "modes/recollection/recollection_text.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

namespace text = recollection_text;

// StartDrag sets the counter to this and each 55 ms timer step takes one off, so the second press
// has to come within about 220 to 275 ms, depending on where in a step the first one fell.
constexpr int kDoubleClickTicks = 5;
// RecollectionTimerStep counts down before it tests for less than 2, so 2 becomes 1 and the first
// preview step comes with the very next timer step.
constexpr int kPreviewFirstTicks = 2;
// For the same reason a reload of 10 lasts nine timer steps, about 495 ms between two preview
// steps.
constexpr int kPreviewPeriodTicks = 10;
// The drop point lies this far into the label.
constexpr int kDropX = 50;
constexpr int kDropY = 10;

// The 800 x 600 scene reduced to the 160 x 120 box, each pixel the mean of its 5 x 5 block.
void ReduceScene(const Bitmap& scene, Bitmap& box) {
  constexpr int kStep = 5;
  // A scene smaller than 800 x 600 would be read past its rows; the box then keeps what it held.
  if (scene.width() < kPreviewWidth * kStep || scene.height() < kPreviewHeight * kStep) return;
  for (int y = 0; y < kPreviewHeight; ++y) {
    uint8_t* out = box.Row(y);
    for (int x = 0; x < kPreviewWidth; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kStep; ++dy) {
        const uint8_t* in = scene.Row(y * kStep + dy) + x * kStep * 3;
        // A block row is 15 bytes of interleaved channels, so dx % 3 picks the channel. A sum
        // reaches at most 25 * 255 = 6375.
        for (int dx = 0; dx < kStep * 3; ++dx) sum[dx % 3] += in[dx];
      }
      for (int c = 0; c < 3; ++c) out[x * 3 + c] = static_cast<uint8_t>(sum[c] / (kStep * kStep));
    }
  }
}

}  // namespace

// Works from the hover code alone, so the caller must have brought it up to date. Codes 1 to 150
// are cells counted from the top of the section, not of the view. A record entry goes through
// IsScene because a record may hold a number that lists no scene; the slot map holds scenes or 0
// already.
int32_t RecollectionMode::SceneUnderHover() {
  RecollectionState& r = s();
  if (r.hover > kHoverNone && r.hover <= kListCells) {
    return r.layout.slotMap[static_cast<size_t>(r.hover - 1)];
  }
  if (r.hover >= kHoverEntry && r.hover < kHoverEntry + kRecordEntriesShown) {
    const int32_t line =
        e_.saves.recollectionRecords
            .lines[static_cast<size_t>(r.slot)][static_cast<size_t>(r.hover - kHoverEntry)];
    return r.list.IsScene(line) ? line : 0;
  }
  return 0;
}

// Tests the areas in a fixed order: list, record rows, buttons, slot buttons. Highlights are drawn
// onto the window and not into the frame, so showing the frame again removes them. Drawing happens
// only when the hover code changes, and while a drag runs every move goes to the label and the
// code stays as it was.
void RecollectionMode::RecollectionMouseMove(int x, int y) {
  RecollectionState& r = s();
  if (r.drag.source != 0) {
    MoveDragLabel(x, y);
    return;
  }
  if (const int c = ListCellAt(x, y); c >= 0) {
    // ListCellAt counts from the first row in view; with two rows scrolled away, view cell 4 is
    // cell 10 and its hover code 11.
    const int cell = c + kListColumns * r.scrollRows;
    if (cell < kListCells && cell + 1 != r.hover && r.layout.slotMap[static_cast<size_t>(cell)]) {
      ShowFrame();
      const ScreenRect at = ListCellRect(cell, r.scrollRows);
      const int32_t line = r.layout.slotMap[static_cast<size_t>(cell)];
      WindowText(at.x, at.y, r.list.text[static_cast<size_t>(line)], text::kListHeight,
                 text::kLime);
      e_.platform().window.PresentRect(at.x, at.y, at.width, at.height);
    } else if (cell + 1 != r.hover && r.hover != kHoverNone) {
      ShowFrame();  // the last highlight goes, also over a cell with nothing in it
    }
    // An empty cell gets its code as well; its slot map entry is 0, so SceneUnderHover finds no
    // scene there.
    r.hover = cell + 1;
    return;
  }
  if (const int i = RecordRowAt(x, y); i >= 0) {
    const RecordLines& lines = e_.saves.recollectionRecords.lines[static_cast<size_t>(r.slot)];
    // An empty row does not return: the tests below go on, so the last row's bottom line at y 504
    // can still hit the clear button, which starts there.
    if (lines[static_cast<size_t>(i)] != 0) {
      if (r.hover != kHoverEntry + i) {
        // Repainting the whole panel removes the highlight of the row hovered before.
        ShowPictureRect(r.panel, 0, 0, kPanelWidth, kPanelHeight, kPanelX, kPanelY);
        const int32_t line = lines[static_cast<size_t>(i)];
        if (r.list.IsScene(line)) {
          const int top = kPanelY + kPanelRowHeight * i;
          WindowText(kPanelX, top, r.list.text[static_cast<size_t>(line)], text::kPanelHeight,
                     text::kBlue);
          e_.platform().window.PresentRect(kPanelX, top, kPanelWidth, kPanelRowHeight);
        }
        // Set also for an entry that is no scene and got no highlight, so that a press can still
        // pick it up and drag it.
        r.hover = kHoverEntry + i;
      }
      return;
    }
  }
  if (const int b = ButtonAt(x, y); b != 0) {
    if (r.hover != kHoverButton + b) {
      ShowFrame();
      const ScreenRect at = ButtonRect(b);
      ShowPictureRect(r.lit, at.x, at.y, at.width, at.height, at.x, at.y);
      r.hover = kHoverButton + b;
    }
    return;
  }
  if (const int k = SlotButtonAt(x, y); k >= 0) {
    if (k != r.slot && r.hover != kHoverSlot + k) {
      ShowFrame();
      const int left = kSlotButtonsX + kSlotButtonWidth * k;
      ShowPictureRect(r.lit, left, kSlotButtonsY, kSlotButtonWidth, kSlotButtonHeight, left,
                      kSlotButtonsY);
      r.hover = kHoverSlot + k;
    }
    // The current slot's button is lit already and takes no hover.
    if (k != r.slot) return;
  }
  if (r.hover != kHoverNone) {
    ShowFrame();
    r.hover = kHoverNone;
  }
}

// The order of the tests decides what a press means: a running drag swallows it, then come tabs
// and sub-tabs for whichever button was pressed, then the double click, the right click, and last
// the single click on a cell, an entry or a button. The later branches rely on the hover code that
// the move call at the top has just set.
void RecollectionMode::RecollectionMouseDown(MouseButton button, int x, int y) {
  RecollectionState& r = s();
  if (r.drag.source != 0) return;  // another button while dragging
  if (r.preview.running) StopPreview();
  // The hover code follows the pointer also when no move came since it was cleared (a second
  // click of a double click lands where the first one was released).
  RecollectionMouseMove(x, y);
  const int tabs = static_cast<int>(r.list.tabs.size());
  // The definition may name fewer tabs than the screen has areas, and a press on an area without a
  // tab is passed on to the tests below.
  if (const int k = TabAt(x, y); k >= 0 && k < tabs && k != r.tab) {
    r.tab = k;
    r.scrollRows = 0;
    r.hover = kHoverNone;
    Redraw();
    return;
  }
  const int subs =
      r.tab < tabs ? static_cast<int>(r.list.tabs[static_cast<size_t>(r.tab)].sections.size()) : 0;
  // Tested before the list because the two areas share x 519 to 522: a press at (520, 200) takes
  // sub-tab 0 when plates are shown, though ListCellAt would also return a cell. The choice is
  // stored per tab and so survives a change of tab.
  if (const int j = SubTabAt(x, y, subs); j >= 0) {
    r.subTab[static_cast<size_t>(r.tab)] = j;
    r.scrollRows = 0;
    r.hover = kHoverNone;
    Redraw();
    return;
  }
  // The second press of a double click replays the scene under it; a press on anything else
  // goes on as a single click would.
  if (button == MouseButton::kLeft && r.doubleClickTicks > 0) {
    if (const int32_t line = SceneUnderHover(); line != 0) {
      // Cleared first, so that a third quick press does not count as another double click.
      r.doubleClickTicks = 0;
      ReplayScene(line);
      return;
    }
  }
  if (button == MouseButton::kRight) {
    if (const int32_t line = SceneUnderHover(); line != 0) StartPreview(line);
    r.hover = kHoverNone;
    return;
  }
  if (const int c = ListCellAt(x, y); c >= 0) {
    const int cell = c + kListColumns * r.scrollRows;
    if (cell < kListCells && r.layout.slotMap[static_cast<size_t>(cell)] != 0) {
      const ScreenRect at = ListCellRect(cell, r.scrollRows);
      // The source is the cell plus 1 because a source of 0 means that no drag runs. The grab
      // offsets are the pointer's place inside the cell, which keeps the label where the title was
      // under the pointer.
      StartDrag(cell + 1, r.layout.slotMap[static_cast<size_t>(cell)], x - at.x, y - at.y, x, y);
    }
    return;
  }
  if (r.hover >= kHoverEntry && r.hover < kHoverEntry + kRecordEntriesShown) {
    const int i = r.hover - kHoverEntry;
    const int32_t line =
        e_.saves.recollectionRecords.lines[static_cast<size_t>(r.slot)][static_cast<size_t>(i)];
    if (line != 0) StartDrag(r.hover, line, x - kPanelX, y - (kPanelY + kPanelRowHeight * i), x, y);
    return;
  }
  if (r.hover > kHoverButton && r.hover <= kHoverButton + 7) {
    const int b = r.hover - kHoverButton;
    const ScreenRect at = ButtonRect(b);
    ShowPictureRect(r.lit, at.x, at.y, at.width, at.height, at.x, at.y);
    switch (b) {
      case 1:
        ExitRecollection();
        break;
      case 2:
        PlayRecord();
        break;
      case 3:
        e_.saves.recollectionRecords.lines[static_cast<size_t>(r.slot)].fill(0);
        // The panel picture has to be drawn anew from the emptied record before the frame is
        // shown.
        DrawPanel();
        ShowFrame();
        break;
      case 7:
        RenameRecord();
        break;
      default:
        break;
    }
    return;
  }
  if (r.hover >= kHoverSlot && r.hover < kHoverSlot + kRecollectionRecords) {
    r.slot = r.hover - kHoverSlot;
    r.hover = kHoverNone;
    DrawPanel();
    ShowFrame();
  }
}

// A nonzero source is what marks a drag as running; it uses the hover numbering, so values from
// 200 on come from the record. This is also the one place that arms the double click, so a first
// press on a tab or button never leads to a replay.
void RecollectionMode::StartDrag(int source, int32_t line, int grabX, int grabY, int x, int y) {
  RecollectionState& r = s();
  r.drag = {source, line, grabX, grabY, 0, 0, false};
  r.dragLabel.Fill(128, 128, 128);
  const std::string& title = r.list.text[static_cast<size_t>(line)];
  // The black copy, one pixel right and down, has to be drawn first so that the white title lies
  // over its shadow.
  Text(r.dragLabel, 1, 1, title, text::kListHeight, true, text::kBlack);
  Text(r.dragLabel, 0, 0, title, text::kListHeight, true, text::kWhite);
  MoveDragLabel(x, y);
  r.doubleClickTicks = kDoubleClickTicks;
}

void RecollectionMode::MoveDragLabel(int x, int y) {
  RecollectionDrag& d = s().drag;
  // The old place is restored before the label is drawn, since the two rectangles overlap on a
  // small move and the reverse order would cut into the new label. On the first call there is no
  // old place to restore.
  if (d.labelShown) ShowFrameRect(d.labelX, d.labelY, kDragLabelWidth, kDragLabelHeight);
  d.labelX = x - d.grabX;
  d.labelY = y - d.grabY;
  ShowPictureRect(s().dragLabel, 0, 0, kDragLabelWidth, kDragLabelHeight, d.labelX, d.labelY);
  d.labelShown = true;
}

// The target row comes from a point inside the label, not from the pointer. A title in cell 0
// grabbed at (35, 160) has offsets 10 and 5; released at (600, 200), its label lies at (590, 195),
// the drop point at (640, 205), and the row is 50 / 14 = 3. Row -1 stands for a drop outside the
// panel.
void RecollectionMode::RecollectionMouseUp(int x, int y) {
  RecollectionState& r = s();
  if (r.drag.source == 0) return;
  r.hover = kHoverNone;
  const int dropX = x - r.drag.grabX + kDropX;
  const int dropY = y - r.drag.grabY + kDropY;
  const bool onPanel =
      dropX >= kPanelX && dropX < kPanelX + 200 && dropY >= kPanelY && dropY <= kPanelHoverBottom;
  const int row =
      onPanel ? std::min((dropY - kPanelY) / kPanelRowHeight, kRecordEntriesShown - 1) : -1;
  // The second field is the record row the drag came from, or -1 when it came from the list.
  RecordDrop drop{r.drag.line, r.drag.source >= kHoverEntry ? r.drag.source - kHoverEntry : -1};
  DropOnRecord(e_.saves.recollectionRecords.lines[static_cast<size_t>(r.slot)], drop, row);
  r.drag = {};
  DrawPanel();
  ShowFrame();
}

void RecollectionMode::ScrollList(int rows) {
  RecollectionState& r = s();
  if (r.drag.source != 0 || rows == 0) return;
  // With 30 rows the limit is 7, so scrolling by 5 from row 5 stops at 7. A request that changes
  // nothing leaves the preview running and draws nothing.
  const int scrolled = std::clamp(r.scrollRows + rows, 0, MaxScrollRows(r.layout.Rows()));
  if (scrolled == r.scrollRows) return;
  if (r.preview.running) StopPreview();
  r.scrollRows = scrolled;
  // Another cell now lies under the pointer, so the old code would name the wrong one.
  r.hover = kHoverNone;
  Redraw();
}

void RecollectionMode::RecollectionTimerStep() {
  RecollectionState& r = s();
  if (r.doubleClickTicks > 0) --r.doubleClickTicks;
  if (!r.preview.running) return;
  if (--r.preview.countdown < 2) {
    r.preview.countdown = kPreviewPeriodTicks;
    StepPreview();
  }
}

void RecollectionMode::StartPreview(int32_t line) {
  RecollectionState& r = s();
  r.preview = {};
  // Running is set further down, so a script that does not load starts no preview.
  if (!e_.LoadScript(r.list.script[static_cast<size_t>(line)], kAuxScript)) return;
  r.preview.lines = CollectPreviewLines(e_.scripts.aux.Loaded());
  r.preview.running = true;
  r.preview.countdown = kPreviewFirstTicks;
}

// Each call takes one step from the collected lines and stores where the next one begins. A
// thumbnail is shown as it is; other pictures, layouts and colours change the engine's scene,
// which is composed and reduced into the box.
void RecollectionMode::StepPreview() {
  RecollectionState& r = s();
  const PreviewStep step = NextPreviewStep(r.preview.lines, r.preview.position);
  r.preview.position = step.next;
  bool thumbnail = false;
  Bitmap& background = e_.frames.background;
  switch (step.kind) {
    case PreviewStep::Kind::kPicture: {
      const std::string thumb = ThumbnailName(step.argument);
      Bitmap picture;
      if (e_.ImageExists(thumb) && e_.LoadImage(thumb, picture)) {
        r.thumbnail.Fill(0, 0, 0);
        CopyPicture(picture, r.thumbnail);
        thumbnail = true;
      } else if (e_.LoadImage(step.argument, picture)) {
        // Black first, so that nothing of the previous background stays around a smaller picture.
        background.Fill(0, 0, 0);
        CopyPicture(picture, background);
      }
      break;
    }
    case PreviewStep::Kind::kLayout:
      e_.SetSpriteLayout(step.argument);
      break;
    case PreviewStep::Kind::kColour: {
      const SolidColour colour = ColourFromCode(step.argument);
      // The channels are passed in the order blue, green, red.
      background.Fill(colour.blue, colour.green, colour.red);
      break;
    }
    default:
      break;
  }
  if (step.kind != PreviewStep::Kind::kNone) {
    e_.ComposeScene();
    if (!thumbnail) ReduceScene(e_.frames.scene, r.previewBox);
    ShowPictureRect(thumbnail ? r.thumbnail : r.previewBox, 0, 0, kPreviewWidth, kPreviewHeight,
                    kPreviewX, kPreviewY);
  }
  // An empty list of lines ends the preview here on its first step.
  if (r.preview.position >= r.preview.lines.size()) StopPreview();
}

void RecollectionMode::StopPreview() {
  s().preview.running = false;
  // The preview was drawn onto the window alone, so the frame still holds what belongs under the
  // box.
  ShowFrameRect(kPreviewX, kPreviewY, kPreviewWidth, kPreviewHeight);
}

}  // namespace qe
