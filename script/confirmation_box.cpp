// The in-game yes/no question: a darkened band across the scene with the question and the
// answers "はい" and "いいえ"; the next click answers it and the band goes again.
#include <algorithm>
#include <cstring>

#include "platform/cp932.h"
#include "save/save_list.h"
#include "script/band_shading.h"
#include "shell/main.h"

namespace qe {

namespace {

// The game font at size 24: a line of 32 pixels.
constexpr int kBoxTextCell = GlyphEmPixels(24);
constexpr TextRgb kQuestionColour{255, 255, 255};
constexpr TextRgb kHighlighted{255, 255, 0};
constexpr TextRgb kOther{128, 128, 128};

bool SceneSized(const Bitmap& frame) {
  return frame.width() == kSceneWidth && frame.height() == kSceneHeight;
}

size_t BandBytes(const Bitmap& frame) {
  return static_cast<size_t>(frame.stride()) * kBoxRows;
}

}  // namespace

int TForm1::PlainTextWidth(std::string_view text, int cellHeight) {
  if (!platform_.textPainter || text.empty() || cellHeight <= 0) return 0;
  // Wide enough for every character at a square cell and more.
  const int64_t wide = (static_cast<int64_t>(text.size()) + 2) * cellHeight;
  Bitmap ink;
  if (!ink.Resize(std::min<int64_t>(wide, 4 * kSceneWidth), cellHeight)) return 0;
  DrawPlainText(ink, 0, 0, text, cellHeight, {255, 255, 255});
  int width = 0;
  for (int y = 0; y < ink.height(); ++y) {
    const uint8_t* row = ink.Row(y);
    for (int x = ink.width() - 1; x >= width; --x) {
      if (row[3 * x] != 0) {
        width = x + 1;
        break;
      }
    }
  }
  return width;
}

void TForm1::AskConfirmation(std::string_view question, int kind) {
  Bitmap& display = frames.display;
  if (!SceneSized(display)) return;
  const size_t bytes = BandBytes(display);
  uint8_t* band = display.Row(kBoxTop);
  systemBox.covered.assign(band, band + bytes);
  run.menuLock = 1;
  menuState.MenuStateChanged();
  // The band is shaded and written in place in the display frame; its copy without the
  // answers lets a hover draw them again on a clean band.
  DarkenConfirmationBand({band, bytes}, static_cast<size_t>(display.stride()));
  const int width = PlainTextWidth(question, kBoxTextCell);
  DrawPlainText(display, (kSceneWidth - width) / 2, kBoxQuestionY, question, kBoxTextCell,
                kQuestionColour);
  systemBox.band.assign(band, band + bytes);
  systemBox.yes = false;
  run.systemBoxOpen = kind;
  DrawConfirmationAnswers();
}

void TForm1::DrawConfirmationAnswers() {
  Bitmap& display = frames.display;
  if (!SceneSized(display) || systemBox.band.size() != BandBytes(display)) return;
  std::memcpy(display.Row(kBoxTop), systemBox.band.data(), systemBox.band.size());
  DrawPlainText(display, kBoxYesX, kBoxAnswerY, Sjis("はい"), kBoxTextCell,
                systemBox.yes ? kHighlighted : kOther);
  DrawPlainText(display, kBoxNoX, kBoxAnswerY, Sjis("いいえ"), kBoxTextCell,
                systemBox.yes ? kOther : kHighlighted);
  PresentDisplayRect(0, kBoxTop, kSceneWidth, kBoxRows);
}

void TForm1::ConfirmationHover(int x, int y) {
  const bool yes = InYesArea(x, y);
  if (yes == systemBox.yes) return;
  systemBox.yes = yes;
  DrawConfirmationAnswers();
}

void TForm1::ConfirmationClick(MouseButton button, bool keepCovered) {
  if (!keepCovered) {
    Bitmap& display = frames.display;
    if (SceneSized(display) && systemBox.covered.size() == BandBytes(display)) {
      std::memcpy(display.Row(kBoxTop), systemBox.covered.data(), systemBox.covered.size());
      PresentDisplayRect(0, kBoxTop, kSceneWidth, kBoxRows);
    }
    systemBox.band = {};
    systemBox.covered = {};
  }
  run.menuLock = 0;
  menuState.MenuStateChanged();
  quickButtonNotifier.RefreshQuickButtons();
  if (button != MouseButton::kRight && systemBox.yes) {
    if (run.systemBoxOpen == 1) {
      run.systemBoxOpen = 0;
      LoadGame(kQuickSaveSlot, false);
    } else if (run.systemBoxOpen == 3) {
      ReturnToTitle();
    }
  }
  run.systemBoxOpen = 0;
}

}  // namespace qe
