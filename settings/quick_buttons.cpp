#include "settings/quick_buttons.h"

#include <cstddef>

namespace qe {

const std::array<QuickButtonEntry, qbtn::kCount> kQuickButtonTable = {{
    {true, {0, 125, 56, 20}, 0, 125},  // skip
    {true, {0, 81, 56, 20}, 0, 81},    // auto
    {false, {0, 0, 56, 23}, 0, 0},     // hide window: its own rectangle
    {true, {0, 0, 56, 20}, 0, 0},      // quick save
    {true, {0, 22, 56, 20}, 0, 22},    // quick load
    {true, {0, 103, 56, 20}, 0, 103},  // backlog
    {true, {0, 52, 56, 20}, 0, 52},    // voice replay
    {true, {0, 154, 56, 20}, 0, 154},  // config screen
    {false, {0, 0, 18, 20}, 0, 0},     // speed + 1
    {false, {0, 0, 18, 20}, 0, 0},     // speed - 1
    {false, {0, 0, 64, 20}, 0, 0},     // save dialog
    {false, {0, 0, 64, 20}, 0, 0},     // load dialog
}};

namespace {

bool Inside(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

}  // namespace

int QuickButtonAt(int x, int y, int windowX, int windowY) {
  const int column_x = windowX + kQuickColumn.x;
  const int column_y = windowY + kQuickColumn.y;
  for (int i = 0; i < qbtn::kCount; ++i) {
    const QuickButtonEntry& e = kQuickButtonTable[i];
    if (e.placed &&
        Inside(x, y, column_x + e.rect.x, column_y + e.rect.y, e.rect.width, e.rect.height)) {
      return i + 1;
    }
  }
  // The hide button spans x + 648 to + 671 and y + 22 to + 44.
  if (Inside(x, y, windowX + kHideButton.x, windowY + kHideButton.y, kHideButton.width,
             kHideButton.height)) {
    return qbtn::kHideWindow;
  }
  return 0;
}

int RefuseQuickHover(int code, const QuickHoverRules& rules) {
  if (rules.sceneRewind && code != qbtn::kSkip && code != qbtn::kVoiceReplay) return 0;
  if ((code == qbtn::kSlower || code == qbtn::kFaster) && !rules.autoOn) return 0;
  if (code == qbtn::kSkip && rules.unreadLine && rules.seenOnly) return 0;
  if (code == qbtn::kBacklog && rules.choiceShown) return 0;
  const bool saves = code == qbtn::kQuickSave || code == qbtn::kQuickLoad ||
                     code == qbtn::kSaveDialog || code == qbtn::kLoadDialog;
  if (saves && rules.saveLoadHeld) return 0;
  return code;
}

int QuickKeyCode(int n) {
  // F1 config, F2 load list, F3 save list, F4 backlog, F5 skip, F6 speed - 1, F7 auto,
  // F8 speed + 1, F9 quick load, F10 hide window, F11 voice replay, F12 quick save.
  constexpr std::array<int, 12> kCodes = {8, 12, 11, 6, 1, 10, 2, 9, 5, 3, 7, 4};
  return n >= 1 && n <= 12 ? kCodes[static_cast<std::size_t>(n - 1)] : 0;
}

bool QuickKeyAllowed(int code, int32_t autoSpeed) {
  switch (code) {
    case qbtn::kSlower:
    case qbtn::kFaster:
      return autoSpeed >= 1 && autoSpeed <= 10;
    default:
      return code >= 1 && code <= qbtn::kCount;
  }
}

int QuickStateRow(int32_t state) {
  if (state == 1) return kQuickRowHovered;
  if (state == 2) return kQuickRowLit;
  return 0;
}

int AutoBarTicks(int32_t autoSpeed) {
  if (autoSpeed < 1 || autoSpeed > 16) return 0;
  return 17 - autoSpeed;
}

}  // namespace qe
