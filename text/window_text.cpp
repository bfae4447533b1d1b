// The text in the message window: new pages, each character as it arrives, ruby, the redraw
// of a whole page, the speaker's name plate and the switch to the full-screen novel layout.
#include <algorithm>

#include "gfx/scene.h"
#include "gfx/window_blit.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "text/glyph_cells.h"
#include "text/name_plate.h"
#include "text/page_glyphs.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kUpdateAfterModeChange = 6;
// Ruby: a 9-pixel cell in white.
constexpr int kRubyCellHeight = 9;
// The name starts this far into the plate (DrawString adds one pitch before the first byte).
constexpr int kNamePlateTextX = 4;
constexpr int kNamePlateTextY = 6;

}  // namespace

void TForm1::NewPage() {
  if (window.clickWaitShown) EraseClickWait();
  const NewPageEffect effect = qe::NewPage(page);
  glyphs.defaultColour = kTextColours[0];
  SetTextColour(0);
  if (page.novel) {
    if (effect.wasOpen) {
      CopyFrame(frames.dimmed, frames.display);
      ShowWindow();
    } else {
      ComposeWindowBackground();
      CopyFrame(frames.display, frames.previous);
      CopyFrame(frames.dimmed, frames.display);
      windowDecorations.Draw(0);
      if (run.skipLevel == 0) CrossfadeTransition(16, 10);
    }
    ShowFrame(frames.display);
  } else {
    if (effect.wasOpen) {
      // The window background over the old text.
      CopyRect(window.background, 0, 0, window.background.width(), window.background.height(),
               frames.display, config.TXW_OFS_X, config.TXW_OFS_Y);
      ShowWindowOnAnimFrames();
      PresentShownRect(config.TXW_OFS_X, config.TXW_OFS_Y, window.background.width(),
                       window.background.height());
    } else {
      ComposeWindowBackground();
      ShowWindow();
      ShowFrame(frames.display);
    }
  }
  if (effect.clearSpeaker) interp.speakerName.clear();
}

void TForm1::PresentDisplayRect(int x, int y, int width, int height) {
  const BlitRect drawn =
      BlitToSurface(platform_.window.Surface(), frames.display, x, y, width, height, x, y, false);
  if (drawn.width > 0) platform_.window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
}

void TForm1::PutCharacter(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > 2) return;
  if (!page.windowOpen) NewPage();
  const PutCharacterResult placed =
      qe::PutCharacter(page, backlog, pageLayout, bytes.data(), static_cast<int>(bytes.size()));
  if (!placed.placed) return;
  RenderGlyphBytes(bytes);
  DrawGlyphToScreen(placed.at.x, placed.at.y);
}

void TForm1::DrawRuby(std::string_view text) {
  // The window opens first, as for its base character, so the opening does not cover it.
  if (!page.windowOpen) NewPage();
  const ScreenPoint at = RubyPosition(page, pageLayout);
  DrawPlainText(frames.display, at.x, at.y, text, kRubyCellHeight, kTextColours[0]);
  for (int i = 0; i < bgAnim.slotsInUse(); ++i) {
    DrawPlainText(bgAnim.slots[i].frame, at.x, at.y, text, kRubyCellHeight, kTextColours[0]);
  }
  // Ruby is small: a cell height tall, no wider than a full-width pitch per byte.
  const int64_t width = int64_t{std::max(pageLayout.TX_PITCH_X, pageLayout.TX2_PITCH_X)} *
                        static_cast<int64_t>(text.size()) * 2;
  PresentShownRect(at.x, at.y, static_cast<int>(std::clamp<int64_t>(width, 0, kSceneWidth)),
                   kRubyCellHeight + 4);
}

void TForm1::RedrawPageText() {
  if (page.pageEmpty) return;
  if (!page.novel) DrawNamePlate(NameLineText(page.chars));
  int colour = 0;
  SetTextColour(colour);
  for (const PageGlyph& g : PageGlyphs(page.chars, &page.colours, page.novel, pageLayout)) {
    if (g.colour != colour) {
      colour = g.colour;
      SetTextColour(colour);
    }
    RenderGlyphBytes(std::string_view(g.bytes, g.byteCount));
    DrawGlyphToScreen(g.at.x, g.at.y);
  }
}

void TForm1::DrawNamePlate(std::string_view name) {
  glyphs.defaultColour =
      run.idleMode == idle::kSceneRewind ? kRewindNameColour : SpeakerColour(config.NAME, name);
  CopyPicture(window.namePlateBackground, window.namePlateWork);
  DrawString(name, kNamePlateTextX, window.namePlateWork, 0, kNamePlateTextY);
  CopyRect(window.namePlateWork, 0, 0, window.namePlateWork.width(), window.namePlateWork.height(),
           frames.display, config.NP_OFS_X, config.NP_OFS_Y);
  for (int i = 0; i < bgAnim.slotsInUse(); ++i) {
    CopyRect(window.namePlateWork, 0, 0, window.namePlateWork.width(),
             window.namePlateWork.height(), bgAnim.slots[i].frame, config.NP_OFS_X,
             config.NP_OFS_Y);
  }
  PresentShownRect(config.NP_OFS_X, config.NP_OFS_Y, window.namePlateWork.width(),
                   window.namePlateWork.height());
}

void TForm1::SetNovelMode(int32_t n) {
  vars.S(sysvar::kDefaultTextColour) = kWhite;
  glyphs.defaultColour = kTextColours[0];
  SetTextColour(0);
  // Any value other than the current one flips the mode.
  if (n == vars.S(sysvar::kNovelMode)) return;
  const bool on = vars.S(sysvar::kNovelMode) == 0;
  ClearPageText(page);
  page.novel = on;
  vars.S(sysvar::kNovelMode) = on ? 1 : 0;
  if (on) ComposeFrameWithWindow();
  UpdateScreen(kUpdateAfterModeChange);
  // Switching off shows the quick buttons again.
  if (!on) windowDecorations.Refresh();
}

}  // namespace qe
