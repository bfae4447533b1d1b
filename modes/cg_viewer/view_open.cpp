// Opening a view, drawing its page and leaving it.
#include <string>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "modes/cg_viewer/view_definition.h"
#include "platform/cp932_text.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "shell/menu_ids.h"
#include "text/window_skin.h"

namespace qe {

namespace {

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// One developer line for everything the reader left out of a view.
std::string IgnoredLine(const ViewDefinition& view) {
  std::string line = "view " + view.name + ", " + view.ignored.front() + "; ignored";
  if (view.ignored.size() > 1)
    line += " (and " + std::to_string(view.ignored.size() - 1) + " more)";
  return line;
}

}  // namespace

void TForm1::SetSaveLoadEntries(bool enabled) {
  for (int id : {menu::kQuickLoad, menu::kQuickSave, menu::kLoad, menu::kSave}) {
    platform_.window.SetMenuEntry(PopupMenuId::kStory, id, enabled, true);
  }
}

void TForm1::OpenView(std::string_view name) {
  const std::string upper = UpperSjis(TrimSpaces(name));
  // The view is read whole before anything changes, so a definition that cannot be opened
  // leaves the story as it was and the script goes on.
  if (!LoadScript("view", kAuxScript)) {
    errorLog.Add("viewer " + upper + ": the game has no definition entry \"view\"");
    return;
  }
  Result<ViewDefinition> read = ReadViewDefinition(scripts.aux.Loaded(), upper);
  if (!read) {
    errorLog.Add(read.error());
    return;
  }
  if (!read->ignored.empty()) errorLog.Add(IgnoredLine(*read));

  SetSaveLoadEntries(false);
  viewer = CgViewerState();
  viewer.view = std::move(*read);
  const ViewDefinition& view = viewer.view;
  for (Bitmap* b : {&viewer.normal, &viewer.highlight, &viewer.clean}) {
    (void)b->Resize(kSceneWidth, kSceneHeight);
  }
  // A plate that is not given or not found stays empty and draws nothing.
  if (!view.plate2.empty()) LoadImage(view.plate2, viewer.plate2);
  if (!view.plate.empty()) LoadImage(view.plate, viewer.plate);
  if (!view.perNum.empty()) LoadImage(view.perNum, viewer.perNum);
  vars.S(sysvar::kSaveAccess) = 2;
  UpdateMenuState();
  const int firstEntry = upper == "2_VIEW_1" ? unlocks.view1EntryCount() : 0;
  viewer.statuses = ComputeViewStatuses(view, vars.cgSeen, vars.flagsE, firstEntry);
  if (view.kind != ViewKind::kMusicPlayer) PlayMusic(view.music);
  viewer.open = true;
  run.idleMode = idle::kCgViewer;
  DrawViewPage();
}

void TForm1::DrawViewPage() {
  CgViewerState& v = viewer;
  const ViewDefinition& view = v.view;
  v.hover.fill(0);
  // Page pictures keep the scene's size: a background of another size is drawn at the top-left,
  // and one that cannot be loaded leaves the page picture as it was.
  const ViewPage& page = view.pages[v.page];
  Bitmap picture;
  if (!page.gra[0].empty() && LoadImage(page.gra[0], picture)) CopyPicture(picture, v.normal);
  if (!page.gra[1].empty() && LoadImage(page.gra[1], picture)) CopyPicture(picture, v.highlight);
  CopyFrame(v.highlight, v.clean);
  if (view.kind != ViewKind::kMusicPlayer) {
    const PageStatuses& status = v.statuses.pages[v.page];
    for (int k = 1; k < kViewItemCount; ++k) {
      const ViewPoint at = view.thumbs[k];
      if (status[k] == kLocked && !v.plate.empty()) {
        DrawSideMaskedSprite(v.normal, at.x, at.y, v.plate);
      } else if (status[k] == kPartly && !v.plate2.empty()) {
        DrawSideMaskedSprite(v.normal, at.x, at.y, v.plate2);
        DrawSideMaskedSprite(v.highlight, at.x, at.y, v.plate2);
      }
    }
    const int cellHeight = v.perNum.height() / 10;
    if (view.kind == ViewKind::kGallery && cellHeight > 0) {
      const std::array<int, 3> digits = PercentageDigits(v.statuses.entries, v.statuses.seen);
      const int cellWidth = v.perNum.width() / 2;
      Bitmap cell;
      if (cell.Resize(v.perNum.width(), cellHeight)) {
        for (int i = 0; i < 3; ++i) {
          if (digits[i] < 0) continue;
          CopyRect(v.perNum, 0, digits[i] * cellHeight, cell.width(), cellHeight, cell, 0, 0);
          DrawSideMaskedSprite(v.normal, view.perPos.x + i * cellWidth, view.perPos.y, cell);
        }
      }
    }
  }
  CopyFrame(v.normal, frames.display);
  ShowFrame(frames.display);
}

void TForm1::LeaveView(bool loadOnly) {
  PlayMusic(0);
  SetSaveLoadEntries(true);
  viewer.open = false;
  viewer.cgShown = false;
  for (Bitmap* b : {&viewer.plate, &viewer.plate2, &viewer.perNum, &viewer.cg}) b->Clear();
  run.idleMode = idle::kScript;
  // The galleries and scene lists open loading again; the music player leaves S0 as it was.
  if (loadOnly) {
    run.returnTarget = 0;
    vars.S(sysvar::kSaveAccess) = 1;
    UpdateMenuState();
  }
}

}  // namespace qe
