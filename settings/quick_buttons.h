// The quick-button column inside the message window, its hide-window button and the function
// keys: where each button lies, which one a point hits, when a button refuses to react, and
// which button a function key stands for. Pure rules over plain numbers.
#pragma once
#include <array>
#include <cstdint>

namespace qe {

// Button codes; each one's state is S(59 + code): 0 normal, 1 hovered, 2 lit or pressed.
namespace qbtn {
constexpr int kSkip = 1;
constexpr int kAuto = 2;
constexpr int kHideWindow = 3;
constexpr int kQuickSave = 4;
constexpr int kQuickLoad = 5;
constexpr int kBacklog = 6;
constexpr int kVoiceReplay = 7;
constexpr int kConfig = 8;
constexpr int kSlower = 9;   // auto speed value + 1 (keys only)
constexpr int kFaster = 10;  // auto speed value - 1 (keys only)
constexpr int kSaveDialog = 11;
constexpr int kLoadDialog = 12;
constexpr int kCount = 12;
}  // namespace qbtn

constexpr int kQuickStateFirst = 60;      // S60 belongs to code 1
constexpr int kQuickStateHidden = 0x100;  // a state with this bit hides its button
constexpr int kQuickRowHovered = 174;     // source rows of the hovered and lit states
constexpr int kQuickRowLit = 348;

// The column lies at (704, 4) inside the message window; the hide button at (648, 22).
struct QuickRect {
  int x = 0, y = 0, width = 0, height = 0;
};
constexpr QuickRect kQuickColumn{704, 4, 56, 174};
constexpr QuickRect kHideButton{648, 22, 24, 23};
// The auto bar's top-left on the screen.
constexpr int kAutoBarX = 780;
constexpr int kAutoBarY = 405;

struct QuickButtonEntry {
  bool placed = false;  // entries without a position are not drawn and cannot be clicked
  QuickRect rect;       // relative to the column
  int sourceX = 0, sourceY = 0;
};

// Indexed by code - 1.
extern const std::array<QuickButtonEntry, qbtn::kCount> kQuickButtonTable;

// The code of the button under screen point (x, y) with the window's top-left at
// (windowX, windowY): the first placed entry of the table, then the hide button; 0 for none.
int QuickButtonAt(int x, int y, int windowX, int windowY);

// What may refuse a hovered button.
struct QuickHoverRules {
  bool sceneRewind = false;   // only skip (newer page) and voice replay (older) react
  bool autoOn = false;        // the speed buttons react only while auto runs
  bool unreadLine = false;    // the current line has not been read before
  bool seenOnly = false;      // the Seen setting: skip only over read text
  bool choiceShown = false;   // the backlog cannot open over a choice
  bool saveLoadHeld = false;  // a recollection replay, a frame-cycling animation or a mode
                              // other than script mode holds saving and loading
};

// `code`, or 0 when the rules refuse it.
int RefuseQuickHover(int code, const QuickHoverRules& rules);

// The button function key Fn stands for (n = 1-12); 0 for any other n.
int QuickKeyCode(int n);

// Whether a function key may run `code`: the speed keys need an auto speed of 1-10. Saving
// and loading ask the engine's save gate (TForm1::PlayerSaveLoadAccess) like the buttons do.
bool QuickKeyAllowed(int code, int32_t autoSpeed);

// Source row offset in "sys_qbtn" of a button state (0 normal, 1 hovered, 2 lit).
int QuickStateRow(int32_t state);

// The number of ticks the auto bar shows at `autoSpeed` (16 at 1, 1 at 16, none when off).
int AutoBarTicks(int32_t autoSpeed);

}  // namespace qe
