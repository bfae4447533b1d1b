// The keyboard: keys going down and up, and typed characters. The rules every screen shares
// run here; the keys a mode gives a meaning go to the screen of the current idle mode.
#include <cctype>
#include <optional>

#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "shell/input_keys.h"
#include "shell/main.h"
#include "shell/select_keys.h"

namespace qe {

void TForm1::FormKeyDown(int code) {
  if (run.systemBoxOpen || run.logViewOpen || run.effectBusy || run.modalActive) return;
  if (run.choiceMode == 1 && (code == key::kUp || code == key::kDown)) {
    // The pointer moves onto the previous or next plate; the move it causes hovers it.
    const PlateList& list = choice.plates;
    const SelectPlates plates{list.count, choice.hovered - 1, list.left,
                              list.width, list.firstTop,      list.pitch};
    if (const std::optional<Point> to = SelectKeyTarget(plates, code == key::kUp)) {
      platform_.window.WarpPointer(to->x, to->y);
    }
    return;
  }
  if (run.configScreenOpen) {
    screens.OverlayScreen(Overlay::kConfigScreen).KeyDown(code);
    return;
  }
  screens.Mode(run.idleMode).KeyDown(code);
}

void TForm1::FormKeyUp(int code) {
  const int k = SwappedKey(code, settings.CS_SWAP != 0);
  if (k == key::kShift) input.shiftHeld = false;
  if (k == key::kControl) input.ctrlHeld = false;
  if (run.logViewOpen) return;
  screens.Mode(run.idleMode).KeyUp(code);
}

void TForm1::FormKeyPress(char character) {
  if (run.systemBoxOpen) return;
  if (run.logViewOpen) {
    screens.OverlayScreen(Overlay::kLogView).KeyPress(character);
    return;
  }
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  if (c == '\r' || c == '\n' || c == 'z' || c == 'x') {
    // Stand for a click of the left (Enter, "z") or right ("x") button where the mouse is.
    const MouseButton button = c == 'x' ? MouseButton::kRight : MouseButton::kLeft;
    PBMouseDown(button, input.mouse.x, input.mouse.y);
    PBMouseUp(button, input.mouse.x, input.mouse.y);
    return;
  }
  if (c == 'v') {
    PlaySound(sound.lastVoice);
    return;
  }
  if (run.effectBusy || run.modalActive) return;
  if (run.configScreenOpen) {
    screens.OverlayScreen(Overlay::kConfigScreen).KeyPress(c);
    return;
  }
  // The keys a mode gives a meaning (the log, loading and hiding the window in the story, the
  // window's return when hidden); the others below act in every mode.
  if (screens.Mode(run.idleMode).KeyPress(c)) return;
  switch (c) {
    case '\x1b':
      input.popupOpen = false;
      break;
    case ' ': {
      if (AutoSpeedInUse(autoSpeed()) != 0) {
        vars.S(sysvar::kLastAutoSpeed) = autoSpeed();
        StopAutoAdvance();
      } else {
        vars.S(sysvar::kAutoState) = 2;
        const int32_t last = vars.S(sysvar::kLastAutoSpeed);
        StartAutoAdvance(last >= 1 && last <= kAutoSpeedMax ? last : 4);
      }
      vars.S(sysvar::kSkipState) = 0;
      RefreshQuickButtons();
      break;
    }
    case 'c':
      // The configuration opens here once it exists.
      break;
    case 'q':
      PlayerQuickSave();
      break;
    case 's':
      OpenSaveDialog();
      break;
    default:
      break;
  }
}

}  // namespace qe
