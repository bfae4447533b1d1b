// The keyboard: keys going down and up, and typed characters.
#include <cctype>
#include <optional>

#include "save/save_list.h"
#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "shell/main.h"
#include "shell/select_keys.h"

namespace qe {

namespace {

// With CS_SWAP the Shift and Ctrl keys exchange their roles.
int SwappedKey(int key, bool swap) {
  if (!swap) return key;
  if (key == key::kShift) return key::kControl;
  if (key == key::kControl) return key::kShift;
  return key;
}

}  // namespace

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
  if (run.idleMode == idle::kSceneRewind) {
    if (code == key::kLeft) RewindStep(1);
    if (code == key::kRight) RewindStep(-1);
    return;
  }
  if (run.idleMode != idle::kScript) return;
  const int k = SwappedKey(code, settings.CS_SWAP != 0);
  if (k == key::kTab) {
    RightClickAction();
  } else if (k == key::kShift) {
    if (input.shiftHeld) return;  // the window system repeating the held key
    input.shiftHeld = true;
    EndSkipping();
    if (AutoSpeedInUse(autoSpeed()) != 0) {
      StopAutoAdvance();
    } else {
      const int32_t last = vars.S(sysvar::kLastAutoSpeed);
      StartAutoAdvance(last != 0 ? last : 4);
    }
  } else if (k == key::kControl) {
    if (input.ctrlHeld) return;
    input.ctrlHeld = true;
    if (run.skipLevel != 0) {
      EndSkipping();
    } else {
      // Skipping while Ctrl is held.
      StopAutoAdvance();
      StartSkipping();
    }
  } else if (k == key::kLeft) {
    // (A running background loop animation holds it too, once animations exist.)
    if (run.choiceMode == 0) StartRewind();
  } else if (k >= key::kF1 && k < key::kF1 + 12) {
    QuickKey(k - key::kF1 + 1);
  }
}

void TForm1::FormKeyUp(int code) {
  const int k = SwappedKey(code, settings.CS_SWAP != 0);
  if (k == key::kShift) input.shiftHeld = false;
  if (k == key::kControl) input.ctrlHeld = false;
  if (run.logViewOpen) return;
  if (k == key::kControl && run.idleMode == idle::kScript && !run.modalActive) EndSkipping();
}

void TForm1::FormKeyPress(char character) {
  if (run.systemBoxOpen) return;
  if (run.logViewOpen) {
    if (character == '\b') CloseBacklog();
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
  const int32_t access = vars.S(sysvar::kSaveAccess);
  const bool story = run.idleMode == idle::kScript;
  switch (c) {
    case '\b':
      // (A running background loop animation holds it too, once animations exist.)
      if (story) OpenBacklog();
      break;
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
    case 'l':
      // (A running background loop animation holds it too, once animations exist.)
      if (access <= 1 && story) OpenLoadDialog();
      break;
    case 'q':
      if (access == 0) QuickSave();
      break;
    case 's':
      if (access == 0) OpenSaveDialog();
      break;
    case 'w':
      if (run.idleMode == idle::kScript) {
        HideWindow();
      } else if (run.idleMode == idle::kWindowHidden) {
        RestoreWindow();
      }
      break;
    default:
      break;
  }
}

}  // namespace qe
