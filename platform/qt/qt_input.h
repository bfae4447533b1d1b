// The Qt host's translation of the toolkit's keys and the engine's cursor numbers.
#pragma once
#include <Qt>

namespace qe {

// The engine's key code (platform/input.h) for a Qt key, or -1 for a key the engine has no
// name for. Shift+Tab arrives from Qt as its own key and is Tab to the engine.
int ToKeyCode(int qt_key);

// Whether a held key's repeated presses reach the engine as key-downs. The engine toggles
// something on each down of Shift, Ctrl, Tab and the function keys (auto, skip, the story
// menu, the quick buttons), so only their first down counts; arrows and the rest repeat.
bool KeyDownRepeats(int code);

// The cursor for an engine cursor number: 0 the normal arrow, the classic desktop numbers of
// the standard cursors (-1 none, -2 arrow, -3 cross, -4 text beam, -6 to -9 the sizing arrows,
// -10 up arrow, -11 hourglass, -12 drag, -13 no drop, -14 and -15 the splitters, -16 multiple
// drag, -17 busy, -18 no, -19 starting, -20 help, -21 pointing hand, -22 move), and the
// pointing hand for any other number: whatever a game asks for reads as "this can be clicked".
Qt::CursorShape CursorShapeFor(int number);

}  // namespace qe
