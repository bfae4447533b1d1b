// The comic symbol ("manpu") over the scene: drawn onto the window, blinking on the 55 ms
// timer or fixed in the display frame, and taken off by the next composition of the display
// frame.
#include "gfx/effects/argument_fields.h"
#include "gfx/window_blit.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kSymbolX = 32;  // S32, S33: where the symbol stands
constexpr int kSymbolY = 33;

// Gives `to` the size (black) unless it has it; false when the size cannot be made.
bool SizeLike(Bitmap& to, int width, int height) {
  if (to.width() == width && to.height() == height) return true;
  return static_cast<bool>(to.Resize(width, height));
}

}  // namespace

void TForm1::PresentSymbolPicture(const Bitmap& picture) {
  const int x = vars.S(kSymbolX);
  const int y = vars.S(kSymbolY);
  const BlitRect drawn = BlitToSurface(platform_.window.Surface(), picture, 0, 0, picture.width(),
                                       picture.height(), x, y, false);
  if (drawn.width > 0) {
    platform_.window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
  }
}

void TForm1::ShowSymbol(std::string_view argument) {
  SymbolState& s = effects.symbol;
  // 1. A missing picture keeps the symbol of the previous use.
  const ArgumentFields fields = SplitArgumentFields(argument);
  Bitmap loaded;
  if (LoadImage(fields[0].text, loaded) && loaded.width() >= 2) {
    s.picture = std::move(loaded);
  } else {
    errorLog.Add("manpu: no picture " + fields[0].text);
  }
  if (s.picture.empty()) return;
  const int width = s.picture.width() / 2;
  const int height = s.picture.height();
  if (!SizeLike(s.under, width, height) || !SizeLike(s.withSymbol, width, height) ||
      !SizeLike(s.clean, width, height)) {
    return;
  }
  // 2. A field left empty keeps the mode or the coordinate of the previous use.
  s.mode = FieldNumberOr(fields, 1, s.mode);
  vars.S(kSymbolX) = FieldNumberOr(fields, 2, vars.S(kSymbolX));
  vars.S(kSymbolY) = FieldNumberOr(fields, 3, vars.S(kSymbolY));
  // 3. Parts of the rectangle outside the scene stay black in the copies and are not drawn.
  const int x = vars.S(kSymbolX);
  const int y = vars.S(kSymbolY);
  s.under.Fill(0, 0, 0);
  CopyRect(frames.scene, x, y, width, height, s.under, 0, 0);
  CopyPicture(s.under, s.withSymbol);
  CopyPicture(s.under, s.clean);
  DrawSideMaskedSprite(s.withSymbol, 0, 0, s.picture);
  PresentSymbolPicture(s.withSymbol);
  if (s.mode == 1) CopyRect(s.withSymbol, 0, 0, width, height, frames.display, x, y);
  s.shown = true;
}

void TForm1::SymbolTick() {
  const SymbolState& s = effects.symbol;
  if (!s.shown) return;
  if (s.mode == 1) {
    PresentSymbolPicture(s.clean);
  } else if (s.mode == 2 && (run.timerTicks & 3) == 0) {
    PresentSymbolPicture((run.timerTicks & 4) != 0 ? s.withSymbol : s.clean);
  }
}

void TForm1::EndSymbol() {
  SymbolState& s = effects.symbol;
  if (!s.shown) return;
  PresentSymbolPicture(s.under);
  s.shown = false;
}

}  // namespace qe
