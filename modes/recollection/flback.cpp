// Recollection mode: the list read at start-up and unlocked as scripts are entered, and the
// screen's drawing (tabs with their sub-tab plates, the list of the current section, the record
// panel with the slot buttons and the record's name).
#include "gfx/window_blit.h"
#include "modes/recollection/recollection_mode.h"
#include "modes/recollection/recollection_text.h"
#include "platform/cp932.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

namespace text = recollection_text;

// The face the screen's text is drawn in (an installed Japanese font of the same kind stands in).
const std::string& ScreenFace() {
  // The conversion runs once, on first use, and the static string keeps the returned reference
  // valid.
  static const std::string face = Sjis("ＭＳ Ｐゴシック");
  return face;
}

// A working picture of its size, all black.
void MakeWorkingPicture(Bitmap& picture, int width, int height) {
  // A picture that already has the right size keeps its storage; the fill below still wipes what
  // an earlier visit left in it.
  if (picture.width() != width || picture.height() != height) {
    if (!picture.Resize(width, height)) return;  // the sizes are fixed and allowed
  }
  picture.Fill(0, 0, 0);
}

}  // namespace

RecollectionMode::RecollectionMode(TForm1& engine) : e_(engine) {}

RecollectionState& RecollectionMode::s() {
  return e_.recollection;
}

void RecollectionMode::LoadRecollectionList() {
  // The list is emptied first, so a failed load leaves no entries from an earlier one.
  s().list = {};
  if (!e_.LoadScript("sys_flashbak", kAuxScript)) return;  // the mode has no list
  RecollectionListRead read = ReadRecollectionList(e_.scripts.aux.Loaded());
  for (const std::string& problem : read.problems) e_.errorLog.Add(problem);
  s().list = std::move(read.list);
  // Records that name lines which are no scene (the list changed since they were made) keep
  // their entries; the screen and the replay pass over them.
  int bad = 0;
  for (const auto& lines : e_.saves.recollectionRecords.lines) {
    for (const int32_t line : lines) {
      if (line != 0 && !s().list.IsScene(line)) ++bad;
    }
  }
  if (bad > 0) {
    e_.errorLog.Add("kaiso.dat: " + std::to_string(bad) +
                    " record entries name no scene of sys_flashbak; they are passed over");
  }
}

void RecollectionMode::MarkRecollectionSeen(const std::string& upperName) {
  for (const int32_t line : LinesUnlockedBy(s().list, upperName)) {
    // Lines at or above the limit are skipped. DrawList applies the same bound before it tests a
    // flag, so such lines stay locked there; the two checks must agree.
    if (line < kRecollectionLines) e_.vars.recollection.Set(line);
  }
}

// Loads the pictures, puts the selection, scrolling and drag state back to their start, records
// where the script stood, and draws the screen. Redraw has to come last because the drawing
// methods read the state set here.
void RecollectionMode::StartRecollection() {
  RecollectionState& r = s();
  if (!e_.LoadImage("ss_kaiso", r.screen)) r.screen.Clear();
  // A picture that failed to load or has another size is replaced by a black one of scene size,
  // since DrawTabs copies it whole as the background and the other methods cut their backgrounds
  // from it.
  if (r.screen.width() != kSceneWidth || r.screen.height() != kSceneHeight) {
    MakeWorkingPicture(r.screen, kSceneWidth, kSceneHeight);
  }
  if (!e_.LoadImage("ss_kaiso2", r.lit)) r.lit.Clear();
  if (!e_.LoadImage("ss_kaiso_p", r.plates)) r.plates.Clear();
  MakeWorkingPicture(r.panel, kPanelWidth, kPanelHeight);
  MakeWorkingPicture(r.dragLabel, kDragLabelWidth, kDragLabelHeight);
  MakeWorkingPicture(r.thumbnail, kPreviewWidth, kPreviewHeight);
  MakeWorkingPicture(r.previewBox, kPreviewWidth, kPreviewHeight);
  r.tab = 0;
  r.slot = 0;
  // Each tab keeps its own sub-tab choice; all of them begin at the first.
  r.subTab.fill(0);
  r.scrollRows = 0;
  // The script's name, position and calls are stored together, as the position alone would not say
  // which script it belongs to.
  r.returnPoint = {e_.scripts.currentName, e_.scripts.main.pos, e_.interp.calls};
  e_.run.idleMode = idle::kRecollection;
  r.hover = kHoverNone;
  r.drag = {};
  r.doubleClickTicks = 0;
  r.preview = {};
  Redraw();
}

// The order matters: DrawTabs repaints the whole frame from the background, so the list and the
// panel must be drawn after it. The window is updated once, when the frame is complete.
void RecollectionMode::Redraw() {
  DrawTabs();
  DrawList();
  DrawPanel();
  ShowFrame();
}

void RecollectionMode::DrawTabs() {
  RecollectionState& r = s();
  Bitmap& frame = e_.frames.display;
  CopyPicture(r.screen, frame);
  const ScreenRect tab = TabRect(r.tab);
  // The lit picture shares the background's layout, so the same rectangle serves as source and
  // destination.
  CopyRect(r.lit, tab.x, tab.y, tab.width, tab.height, frame, tab.x, tab.y);
  // A tab with no entry in the list counts as having no sections, which keeps the index in range
  // when the list is empty or short.
  const int subs = r.tab < static_cast<int>(r.list.tabs.size())
                       ? static_cast<int>(r.list.tabs[static_cast<size_t>(r.tab)].sections.size())
                       : 0;
  if (subs > 1) {
    const int j = r.subTab[static_cast<size_t>(r.tab)];
    // The plates picture has two columns, the plain plates on the left and the selected ones on
    // the right. With three sections and j = 1, three plain plates are drawn, then the second
    // plate of the right column covers the second of them.
    CopyRect(r.plates, 0, 0, kSubTabWidth, kSubTabHeight * subs, frame, kSubTabX, kSubTabY);
    CopyRect(r.plates, kSubTabWidth, kSubTabHeight * j, kSubTabWidth, kSubTabHeight, frame,
             kSubTabX, kSubTabY + kSubTabHeight * j);
  }
  // The screen holds auto-advance and skipping off.
  e_.autoSpeed() = 0;
  e_.vars.S(60) = 0;
  e_.run.skipLevel = 0;
}

void RecollectionMode::DrawList() {
  RecollectionState& r = s();
  const std::string header = r.list.SectionOf(r.tab, r.subTab[static_cast<size_t>(r.tab)]);
  // An empty header is not searched for; -1 tells the layout that there is no section.
  const int32_t at = header.empty() ? -1 : r.list.FindSection(header);
  // The callback tells the layout whether a line is unlocked; the bound is tested first so that no
  // flag past the range is read.
  r.layout = LayOutSection(r.list, at, [this](int32_t line) {
    return line < kRecollectionLines && e_.vars.recollection.Test(line);
  });
  // The clamp needs the new layout's row count. It also pulls back a scroll position kept from a
  // longer section.
  r.scrollRows = std::clamp(r.scrollRows, 0, MaxScrollRows(r.layout.Rows()));
  for (const SectionLayout::Item& item : r.layout.items) {
    // Cells are numbered across the columns, so the division gives the row. Scrolled down by 3, a
    // cell in row 5 lands in shown row 2, and one in row 2 gives -1 and is skipped.
    const int row = item.cell / kListColumns - r.scrollRows;
    if (row < 0 || row >= kListRowsShown) continue;
    const ScreenRect cell = ListCellRect(item.cell, r.scrollRows);
    const std::string& text = r.list.text[static_cast<size_t>(item.line)];
    // A heading's first character is left out of the drawn text.
    ShadowText(e_.frames.display, cell.x, cell.y, item.heading ? text.substr(1) : text,
               text::kListHeight, item.heading);
  }
}

// Each area is restored from the background before it is drawn on, so this can run again without
// DrawTabs and leaves no trace of the previous slot's highlight, name or lines. The record lines
// are put together in the panel picture, which clips them to the panel, and then copied to the
// frame.
void RecollectionMode::DrawPanel() {
  RecollectionState& r = s();
  Bitmap& frame = e_.frames.display;
  CopyRect(r.screen, kPanelX, kPanelY, kPanelWidth, kPanelHeight, r.panel, 0, 0);
  CopyRect(r.screen, kSlotButtonsX, kSlotButtonsY, 10 * kSlotButtonWidth, kSlotButtonHeight, frame,
           kSlotButtonsX, kSlotButtonsY);
  const int slotX = kSlotButtonsX + kSlotButtonWidth * r.slot;
  CopyRect(r.lit, slotX, kSlotButtonsY, kSlotButtonWidth, kSlotButtonHeight, frame, slotX,
           kSlotButtonsY);
  RecollectionRecords& records = e_.saves.recollectionRecords;
  std::string& name = records.names[static_cast<size_t>(r.slot)];
  // The name is a reference into the saved records, so the default is stored there and not just
  // shown; slot 0 becomes "Record Slot 1".
  if (name.empty()) name = "Record Slot " + std::to_string(r.slot + 1);
  CopyRect(r.screen, kNameX, kNameAreaY, kNameAreaWidth, kNameAreaHeight, frame, kNameX,
           kNameAreaY);
  Text(frame, kNameX, kNameY, name, text::kNameHeight, false, text::kWhite);
  const RecordLines& lines = records.lines[static_cast<size_t>(r.slot)];
  // The first 0 ends the record, so entries after a gap are not drawn.
  for (int i = 0; i < kRecordEntriesShown && lines[static_cast<size_t>(i)] != 0; ++i) {
    const int32_t line = lines[static_cast<size_t>(i)];
    if (!r.list.IsScene(line)) continue;  // a row of its own, with nothing to show
    Text(r.panel, 0, kPanelRowHeight * i, r.list.text[static_cast<size_t>(line)],
         text::kPanelHeight, false, text::kWhite);
  }
  CopyRect(r.panel, 0, 0, kPanelWidth, kPanelHeight, frame, kPanelX, kPanelY);
}

void RecollectionMode::Text(Bitmap& target, int x, int y, std::string_view text, int height,
                            bool bold, TextRgb colour) {
  TextPainter* painter = e_.platform().textPainter;
  if (!painter || target.empty() || text.empty()) return;
  painter->DrawText({target.data(), target.width(), target.height(), target.stride()}, x, y, text,
                    {ScreenFace(), height, bold, colour});
}

void RecollectionMode::ShadowText(Bitmap& target, int x, int y, std::string_view text, int height,
                                  bool bold) {
  // The black copy goes first, one pixel right and down, so that the white text covers it where
  // they overlap.
  Text(target, x + 1, y + 1, text, height, bold, text::kBlack);
  Text(target, x, y, text, height, bold, text::kWhite);
}

// Draws straight onto the window surface and leaves the display frame unchanged. It does not
// present the result, so the caller has to.
void RecollectionMode::WindowText(int x, int y, std::string_view text, int height, TextRgb colour) {
  TextPainter* painter = e_.platform().textPainter;
  if (!painter || text.empty()) return;
  painter->DrawText({e_.platform().window.Surface(), kSceneWidth, kSceneHeight, kSceneStride}, x, y,
                    text, {ScreenFace(), height, false, colour});
}

void RecollectionMode::ShowFrame() {
  e_.ShowFrame(e_.frames.display);
}

void RecollectionMode::ShowFrameRect(int x, int y, int width, int height) {
  ShowPictureRect(e_.frames.display, x, y, width, height, x, y);
}

void RecollectionMode::ShowPictureRect(const Bitmap& picture, int sx, int sy, int width, int height,
                                       int dx, int dy) {
  const BlitRect drawn =
      BlitToSurface(e_.platform().window.Surface(), picture, sx, sy, width, height, dx, dy, false);
  // A width of 0 means that clipping left nothing to present.
  if (drawn.width > 0) {
    e_.platform().window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
  }
}

}  // namespace qe
